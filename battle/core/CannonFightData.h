#pragma once

// A turret's statistics, with the reload state that the fight-data panel shows.

#include "battle/core/WeaponEnityData.h"

namespace game {

class CannonFightData : public WeaponEnityData {
public:
    CannonFightData(uint32_t cannonSrl, int32_t turretId, uint32_t carryingShipSrl)
        : WeaponEnityData(cannonSrl, turretId), shipSrl(carryingShipSrl) {}

    const std::string& cannonName() const { return m_entityName; }
    void SetEntityName(const BattleData& battleData) override {
        m_entityName = FightDataNames::TurretName(battleData, shipSrl, configId);
    }

    uint32_t shipSrl = 0;
    // Battle time (ms) at which the last reload began.
    int32_t startRoloadTime = 0;
    int32_t reloadTime = 0;
    std::string reloadPartName;
};

}  // namespace game
