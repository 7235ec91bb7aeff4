/*
 * Binds the mine table to Lua without adding hand-written members.
 */
#include "config/tables/CSVGalaxyMineConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyMineConfig) {}

}  // namespace game::CSV
