/*
 * Binds the buff table to Lua and adds nothing further.
 */
#include "config/tables/CSVBuffConfig_N.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVBuffConfig_N) {}

}  // namespace game::CSV
