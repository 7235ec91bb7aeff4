/*
 * Binds the armour table to Lua with an empty binding body.
 */
#include "config/tables/CSVArmourConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVArmourConfig) {}

}  // namespace game::CSV
