/*
 * Keeps one plane's statistics on top of WeaponEnityData and takes the plane's name from configId
 * alone, without using the battle data passed in.
 */
#pragma once

#include "battle/core/WeaponEnityData.h"

namespace game {

// A plane's statistics.
class PlaneFightData final : public WeaponEnityData {
public:
    PlaneFightData(uint32_t planeSrl, int32_t mechaId) : WeaponEnityData(planeSrl, mechaId) {}

    const std::string& planeName() const { return m_entityName; }
    void SetEntityName(const BattleData&) override { m_entityName = FightDataNames::PlaneName(configId); }
};

}  // namespace game
