/*
 * Binds the faction type table to Lua without adding hand-written members.
 */
#include "config/tables/CSVFactionTypeConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVFactionTypeConfig) {}

}  // namespace game::CSV
