#pragma once

#include "battle/core/CannonFightData.h"

namespace game {

// A super weapon's statistics, kept among its ship's weapons.
class SuperWeaponFightData final : public CannonFightData {
public:
    using CannonFightData::CannonFightData;

    const std::string& superWeaponName() const { return m_entityName; }
    void SetEntityName(const BattleData&) override { m_entityName = FightDataNames::SuperWeaponName(configId); }
};

}  // namespace game
