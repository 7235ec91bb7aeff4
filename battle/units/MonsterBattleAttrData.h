#pragma once

// A monster's combat attributes as the damage formula reads them: crit values from the
// monster row, and per damage kind the resistance and deepen values of the monster row
// scaled by its attribute scale row. Pooled.

#include "battle/core/BattleAttrDataBase.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"

namespace game {

class MonsterBattleAttrData final : public BattleAttrDataBase {
public:
    // Lists of fewer than two entries are logged and leave the per-kind values and the
    // healing as they were; a list of two or three reads its missing entries as 0.
    void Init(const CSV::CSVMonsterConfig_N& monsterRow, const CSV::CSVMonsterAttrScaleConfig& scaleRow);
};

}  // namespace game
