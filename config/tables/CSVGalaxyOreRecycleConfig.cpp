/*
 * Binds the ore recycling table to Lua without adding hand-written members.
 */
#include "config/tables/CSVGalaxyOreRecycleConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyOreRecycleConfig) {}

}  // namespace game::CSV
