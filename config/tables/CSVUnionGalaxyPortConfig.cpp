/*
 * Binds the union port table without adding any lookup functions.
 */
#include "config/tables/CSVUnionGalaxyPortConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVUnionGalaxyPortConfig) {}

}  // namespace game::CSV
