/*
 * Supplies the skin table's binding, with an empty body.
 */
#include "config/tables/CSVShipSkinConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVShipSkinConfig) {}

}  // namespace game::CSV
