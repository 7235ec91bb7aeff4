/*
 * Binds the enemy reinforcement conditions to Lua without adding hand-written members.
 */
#include "config/tables/CSVFreedomBattleEnemyAid.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVFreedomBattleEnemyAid) {}

}  // namespace game::CSV
