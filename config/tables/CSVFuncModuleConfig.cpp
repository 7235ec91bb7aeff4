/*
 * Binds the function entry table to Lua without adding hand-written members.
 */
#include "config/tables/CSVFuncModuleConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVFuncModuleConfig) {}

}  // namespace game::CSV
