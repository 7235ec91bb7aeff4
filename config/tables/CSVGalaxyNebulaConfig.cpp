/*
 * Binds the nebula table to Lua without adding hand-written members.
 */
#include "config/tables/CSVGalaxyNebulaConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyNebulaConfig) {}

}  // namespace game::CSV
