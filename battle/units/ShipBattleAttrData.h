#pragma once

// An air ship's combat attributes (crit, heal and the per-kind damage deepen values) as
// the damage formula reads them, computed from the attribute totals of its ship data. A
// ship's turrets build their own copy from the ship's data. Pooled.

#include "battle/core/BattleAttrDataBase.h"

namespace game {

class AirShipData;

class ShipBattleAttrData final : public BattleAttrDataBase {
public:
    // data outlives the record.
    void Init(const AirShipData& data);
    void Clear() override;

    const AirShipData* m_AirShipData = nullptr;
};

}  // namespace game
