/*
 * Binds the alarm table to Lua, adding no functions or properties.
 */
#include "config/tables/CSVAlarmCheckerConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVAlarmCheckerConfig) {}

}  // namespace game::CSV
