/*
 * Supplies the forge entry table's binding, with nothing extra registered.
 */
#include "config/tables/CSVRecoinConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVRecoinConfig) {}

}  // namespace game::CSV
