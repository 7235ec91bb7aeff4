/*
 * Binds the hangar table, with an empty body.
 */
#include "config/tables/CSVHangarConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVHangarConfig) {}

}  // namespace game::CSV
