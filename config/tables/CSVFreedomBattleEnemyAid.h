#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVFreedomBattleEnemyAid_COLUMNS(C, K) \
    C(i, ReinforceID)                          \
    C(i, ConditionType)                        \
    C(s, ConditionParam)                       \
    C(i, Symbol)

// One condition for an enemy reinforcement of a free battle.
class CSVFreedomBattleEnemyAid : public ConfigTable<CSVFreedomBattleEnemyAid> {
    CSV_TABLE(CSVFreedomBattleEnemyAid)
};

}  // namespace game::CSV
