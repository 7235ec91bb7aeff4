#pragma once

// A plane's combat attributes for the damage formula: crit values and the per-kind deepen
// and resist values of its mecha row, with healing at 100 percent. On its first step a
// plane takes its ship's per-kind values instead. Pooled; owned by the plane.

#include <cstdint>

#include "battle/core/BattleAttrDataBase.h"

namespace game {

class MechaBattleAttrData final : public BattleAttrDataBase {
public:
    // A missing mecha row is logged and leaves the record empty.
    void Init(int32_t mechaID);
    // The four per-kind resist values of `from`, ShiDan to SuanShi.
    void ChangeAntiDamageDeepen(const BattleAttrDataBase& from);
    // The four per-kind deepen values of `from`, ShiDan to SuanShi.
    void ChangeDamageDeepen(const BattleAttrDataBase& from);
};

}  // namespace game
