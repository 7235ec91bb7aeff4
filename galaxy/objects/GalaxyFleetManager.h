#pragma once

// The player fleets of the current galaxy room, by player id: the own fleet (FleetMain)
// and the fleets of the other players the server has put on the own screen. It builds
// them when the room is entered, adds and removes them as players enter and leave view,
// applies the server's position lists with the follow formation, starts skill effects
// and buffs on fleets, and each frame lets a nearby player fleet's main ship take the
// proximity notice. The room steps it first among its managers.
//
// GalaxyPortAddShip (82) and GalaxyPortDelShip (83) are posted with the fleet
// (GalaxyFleet*) as it is added and before it goes back to its pool.

#include <cstdint>
#include <memory>
#include <vector>

#include "galaxy/objects/GalaxyFleet.h"
#include "galaxy/objects/GalaxyFleetsBase.h"
#include "galaxy/objects/GalaxyRoomInfo.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class GalaxyFleetMain;
class GalaxyMainShip;
class GalaxyShip;

class GalaxyFleetManager : public GalaxyFleetsBase<std::int64_t, GalaxyFleet> {
public:
    using GalaxyFleetsBase::GalaxyFleetsBase;

    void Init();
    void EnterRoom(const GalaxyRoomInfo& roomInfo);
    // Replaces every other player's fleet with the room record's.
    void Refresh(const GalaxyRoomInfo& roomInfo);
    // The own fleet at the record's place (`flag`) or at the place saved by Pause.
    void CreateMainShip(std::shared_ptr<pb::ProtoFighterInfo> data, bool flag);
    void CreateShips(const std::vector<pb::ProtoFighterInfo>& list);
    void OnAddUserScreen(const std::vector<pb::ProtoFighterInfo>& list);
    void OnAddUserScreen(const pb::ProtoFighterInfo& record);
    void OnRemoveUserScreen(const std::vector<std::int64_t>& roleIds);
    void OnRemoveUserScreen(std::int64_t roleId);
    // The own fleet filled again in place from a changed own record.
    void OnMainFleetChange(std::shared_ptr<pb::ProtoFighterInfo> record);

    // S2CChangeGalaxyPosition's list.
    void SyncShips(const std::vector<pb::ProtoFighterInfo>& list);
    void UpdateFollow(const pb::ProtoFighterInfo& record);
    // Where `fleet` stands in its follow formation, from the record's reported point.
    engine::Vector2 CalFollowPos(const pb::ProtoFighterInfo& data, GalaxyFleet* fleet) const;
    static engine::Vector3 RotateRound(engine::Vector3 position, engine::Vector3 center, engine::Vector3 axis,
                                       float angle);

    void OnGalaxySkillStart(std::int64_t castPlayerId, std::int32_t skillId, std::int32_t skillLevel);
    void AddPlayerSkillBuff(std::int64_t targetPlayerId, const std::vector<pb::Int2Int>& skillList);
    void RemovePlayerSkillBuff(std::int64_t targetPlayerId, const std::vector<pb::Int2Int>& skillList);
    bool CheckOtherFleetBuffExist(std::int64_t playerId, std::int32_t buffType) const;
    void ClearSkillBuff();

    void Update() override;
    void Tick();
    // The main ship of the first fleet in order within 9 units of `fighter` on both axes
    // and at a squared distance below 81; null for none.
    GalaxyShip* Check(GalaxyMainShip* fighter) const;
    void Clear() override;
    void Pause() override;
    void Resume() override;

    // Null without an own fleet, and from Pause until Resume builds a fresh one.
    GalaxyFleetMain* FleetMain() const;
    // The own main ship, or null.
    GalaxyMainShip* Fighter() const;
    engine::Vector2 LastPos() const { return lastPos; }
    engine::Vector2 LastDir() const { return lastDir; }

private:
    // A new other player's fleet from its pool, stored and followed; null when it cannot be built.
    GalaxyFleet* AddOther(const pb::ProtoFighterInfo& record);
    // Removes a fleet from the map: the notice held by its main ship is released and
    // closed, GalaxyPortDelShip is posted, and it goes back to its pool.
    void TakeOff(GalaxyFleet* fleet);
    void ReleaseShipHolder(bool closePop);

    GalaxyFleetMain* m_FleetMain = nullptr;
    engine::Vector2 lastPos;
    engine::Vector2 lastDir = engine::Vector2::up();
    std::vector<std::int64_t> tempList;
};

}  // namespace game
