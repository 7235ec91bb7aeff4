/*
 * Binds the player port table and registers nothing extra in the body.
 */
#include "config/tables/CSVGalaxyPlayerPortConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyPlayerPortConfig) {}

}  // namespace game::CSV
