#pragma once

// The signed-in player's fleet: a GalaxyFleet whose main ship is the GalaxyMainShip. It
// accrues the energy that moving costs and reports it (C2SCostEnergy) at most once per
// real second while moving, keeps the energy the server confirms, reacts to its own
// skill buffs and counts its bag's cargo grids. Its buff tables feed the design tables'
// view-buff provider while it exists.

#include <array>
#include <cstdint>

#include "galaxy/objects/GalaxyFleet.h"
#include "protocol/messages/galaxy_entry.pb.h"

namespace game {

class GalaxyMainShip;

class GalaxyFleetMain : public GalaxyFleet {
public:
    void Clear() override;
    bool Init(std::shared_ptr<pb::ProtoFighterInfo> data, bool isPlayer, engine::Transform* parent) override;
    void Update() override;
    void AddSkillBuffExtend(ESkillBuffType buffType, std::int32_t addValue, std::int32_t conditionValue) override;

    void StartMove();
    void StopMove();
    void SyncEnergy(float curEnergy);
    float ConvertEnergy() const;
    std::int32_t GetMaxGalaxyBagGridNum() const;

    GalaxyMainShip* MainShip = nullptr;
    bool IsMoving = false;
    float TotalEnergy = 0.0f;
    float RecoverySpeed = 0.0f;
    // 100 divided by each part of "GalaxyShipFuelTransform" (0 for a 0 part).
    std::array<std::int32_t, 3> transArr{};
    Dictionary<std::int64_t, float> maxEnergyDict;

private:
    void TickMove();
    void TickEnergy();

    pb::C2SCostEnergy costEnergyCmd;
    float mTotalCostEnergy = 0.0f;
    float mConvertEnergy = 0.0f;
    Dictionary<std::int64_t, float> costSpeedBase;
    float lastTickTime = 0.0f;
};

}  // namespace game
