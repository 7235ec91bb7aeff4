/*
 * Binds the meteorite belt table to Lua without adding hand-written members.
 */
#include "config/tables/CSVGalaxyBeltConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyBeltConfig) {}

}  // namespace game::CSV
