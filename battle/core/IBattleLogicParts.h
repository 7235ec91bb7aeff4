#pragma once

// The per-battle controllers of the logic side that the battle units and weapons supply:
// fight statistics, skill points, loot and enemy reinforcements.

#include <cstdint>
#include <memory>

#include "battle/core/AirShipInfo.h"

namespace game {

class BattleData;
class IAirShipFightRecorder;
class SPCtrlData;

class IPlayerFightDataCtrl {
public:
    virtual ~IPlayerFightDataCtrl() = default;
    virtual void Init(std::shared_ptr<const BattleData> battleData) = 0;
    virtual void Dispose() = 0;
    // Null when the statistics do not know the player.
    virtual IAirShipFightRecorder* GetPlayerFightInfo(int64_t playerId) = 0;
};

class ISPCtrl {
public:
    virtual ~ISPCtrl() = default;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    // The skill points the battle holds now (the screens show them as oil).
    virtual int32_t CurSp() const = 0;
    // The skill-point parameters that the ships' cards may change; null while the skill
    // points keep none.
    virtual SPCtrlData* SPGetData() const { return nullptr; }
};

class ILootCtrl {
public:
    virtual ~ILootCtrl() = default;
    virtual void Init() = 0;
    // Once per rendered frame.
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

class IEnemyAidCtrl {
public:
    virtual ~IEnemyAidCtrl() = default;
    virtual void Init(int32_t dungeonId, AirShipInfoList& aidShipInfos) = 0;
    virtual void Update(int32_t deltaTime) = 0;
    virtual void Dispose() = 0;
};

}  // namespace game
