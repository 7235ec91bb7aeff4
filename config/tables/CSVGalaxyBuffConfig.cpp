/*
 * Binds the galaxy buff table to Lua without adding hand-written members.
 */
#include "config/tables/CSVGalaxyBuffConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyBuffConfig) {}

}  // namespace game::CSV
