#pragma once

// A ship's statistics with its turrets and super weapons, and the player's preparation
// value for the ship when the battle began.

#include <memory>
#include <vector>

#include "battle/core/CannonFightData.h"
#include "battle/core/EntityFightData.h"
#include "core/util/Dictionary.h"

namespace game {

class AirShipFightData final : public EntityFightData {
public:
    // Reads beforePrepare from the signed-in player's data.
    AirShipFightData(uint32_t shipSrl, int32_t shipConfigId, int32_t airShipId, bool isSubShip);

    const std::string& shipName() const { return m_entityName; }
    void SetEntityName(const BattleData& battleData) override;

    // The player's preparation value for the ship now.
    int32_t curPrepare() const;

    // Adds a turret or super weapon; its serial must be new to the ship.
    void AddWeapon(std::unique_ptr<CannonFightData> weapon);
    // The weapons, largest damage first.
    const std::vector<CannonFightData*>& cannonFightDataLst();

    Dictionary<uint32_t, CannonFightData*> cannonFightDatas;
    int32_t shipId = 0;
    bool subShip = false;
    int32_t beforePrepare = 0;

private:
    std::vector<std::unique_ptr<CannonFightData>> m_weapons;
    std::vector<CannonFightData*> m_cannonFightDataLst;
};

}  // namespace game
