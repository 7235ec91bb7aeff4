#pragma once

// The signed-in player's main ship: steered by the on-screen joystick or run in a
// straight line to a target point, eased, kept inside the galaxy's soft bounds, and
// reported to the battle server (C2SChangeGalaxyPosition) at most every
// "ShipMoveSynTime" seconds, never while the own fleet follows another player.

#include <cstdint>

#include "galaxy/objects/GalaxyShip.h"
#include "protocol/messages/galaxy_entry.pb.h"

namespace game {

class GalaxyFleetMain;

class GalaxyMainShip : public GalaxyShip {
public:
    void Clear() override;
    bool Init(std::int64_t srlId, std::shared_ptr<pb::ProtoFighterInfo> info, CSV::CSVAirShipConfig::Ptr conf,
              CSV::CSVShipSkinConfig::Ptr skinConf) override;
    void Update() override;
    engine::Vector2 GetPos(engine::Vector2 dir, float deltaTime) override;
    using GalaxyShip::GetPos;
    float GetMoveSpeed() override;

    void StartAutoMove(engine::Vector2 coord, float sqrDistance);
    void EndAutoMove();
    void StartJoystickMove();
    void EndJoystickMove();
    void MoveAndRotate();
    void AutoMoving();
    // Reads the soft bounds from the map row's "sFieldRange"; a bad row keeps the old bounds.
    void SetSoftBound(std::int32_t mapId);
    void SendProto();
    void DirectSendProto();
    // The skip buff: jumps `distance` along the heading inside the bounds and reports it.
    void BuffMove(float distance);

    bool isAutoMoving() const { return m_isAutoMoving; }
    bool IsJoystickMoving() const { return m_IsJoystickMoving; }
    engine::Vector2 SoftBoundsMin() const { return softBoundsMin; }
    engine::Vector2 SoftBoundsMax() const { return softBoundsMax; }

    GalaxyFleetMain* FleetMain = nullptr;

private:
    engine::Vector2 ClampToBounds(engine::Vector2 value) const;

    pb::C2SChangeGalaxyPosition msg;
    engine::Vector2 softBoundsMin;
    engine::Vector2 softBoundsMax;
    float syncMoveTime = 0.5f;
    bool m_IsJoystickMoving = false;
    engine::Vector2 tgtMoveDir;
    engine::Vector2 curMoveDir;
    float lastSendTime = 0.0f;
    bool m_isAutoMoving = false;
    engine::Vector2 autoMoveTgtCoord;
    float sqrMagnitude = 0.0f;
};

}  // namespace game
