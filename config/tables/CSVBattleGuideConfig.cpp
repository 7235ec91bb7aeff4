/*
 * Binds the tutorial step table to Lua without extra members.
 */
#include "config/tables/CSVBattleGuideConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVBattleGuideConfig) {}

}  // namespace game::CSV
