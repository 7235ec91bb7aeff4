#pragma once

// The galaxy objects' fleet and NPC-fleet managers as a room's fleets: the makers the
// client installs with GalaxyRoom::InstallFleetMakers. The own ship answers for whichever
// main ship the fleet manager has at the time of the question.

#include <memory>

#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyNpcManager.h"
#include "galaxy/world/IGalaxyRoomFleets.h"

namespace game {

class RoomOwnShip final : public IGalaxyOwnShip {
public:
    explicit RoomOwnShip(const GalaxyFleetManager& fleets) : m_Fleets(fleets) {}
    engine::Vector2 Pos() const override;
    engine::Transform* transform() const override;
    void SetSoftBound(std::int32_t mapId) override;
    void StartAutoMove(engine::Vector2 coord, float sqrDistance) override;
    bool IsAutoMoving() const override;

private:
    const GalaxyFleetManager& m_Fleets;
};

class RoomFleets final : public IGalaxyRoomFleets {
public:
    explicit RoomFleets(IGalaxyRoom* room) : m_Fleets(room) {}
    static std::unique_ptr<IGalaxyRoomFleets> Make(IGalaxyRoom* room);

    void Init() override;
    void EnterRoom(const std::shared_ptr<GalaxyRoomInfo>& data) override;
    void Refresh(const std::shared_ptr<GalaxyRoomInfo>& data) override;
    void ClearSkillBuff() override;
    IGalaxyOwnShip* Fighter() const override;
    GalaxyFleetManager* FleetManager() const override { return &m_Fleets; }
    void Update() override;
    void Clear() override;
    void Pause() override;
    void Resume() override;

private:
    mutable GalaxyFleetManager m_Fleets;
    mutable RoomOwnShip m_OwnShip{m_Fleets};
};

class RoomNpcs final : public IGalaxyRoomNpcs {
public:
    explicit RoomNpcs(IGalaxyRoom* room) : m_Npcs(room) {}
    static std::unique_ptr<IGalaxyRoomNpcs> Make(IGalaxyRoom* room);

    void Init(const std::vector<pb::ProtoNPCInfo>& list) override;
    GalaxyNpcManager* NpcManager() const override { return &m_Npcs; }
    void Update() override;
    void Clear() override;
    void Pause() override;
    void Resume() override;

private:
    mutable GalaxyNpcManager m_Npcs;
};

}  // namespace game
