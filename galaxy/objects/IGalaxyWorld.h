#pragma once

// What the map objects and the player's galaxy state ask of the galaxy mode: whether a
// room is current, the room's record and mines, and the bag's capacity. The galaxy world
// implements it and installs it through GalaxyObjectsServices; until then (and in tests
// that install nothing) the answers are those of "no room".

#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVStarEventConfig.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/messages/galaxy_fleet.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class BattleServerProxy;
class GalaxyMineManager;
class GalaxyPlanetManager;
class LogicServerProxy;

class IGalaxyWorld {
public:
    virtual ~IGalaxyWorld() = default;

    // The galaxy mode has a current room.
    virtual bool HasRoom() const = 0;
    // Hands the own fighter record to the current room's record (its ResetMyFinghtInfo,
    // which also refreshes the mines' day data); nothing without a room.
    virtual void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>& fighterInfo) = 0;
    // The room's mine manager removes the mine of that id and creates it again from
    // `info`; nothing without a room or its mines.
    virtual void RecreateRoomMine(const pb::ProtoGalaxyMineInfo& info) = 0;
    // The room's mine manager removes the mine of that id; nothing without one.
    virtual void RemoveRoomMine(std::int32_t mineId) = 0;
    // The own bag's grid count times "GalaxyCargoLoadNum" (GalaxyManager.GetMaxGalaxyBagLoad).
    virtual std::int32_t GetMaxGalaxyBagLoad() const = 0;

    // The attack rules' questions; the defaults answer as a world without them would.
    // The challenge protection time kept for the player (GalaxyManager.GetChallangeTime), 0 for none.
    virtual float GetChallangeTime(std::int64_t playerId) const {
        (void)playerId;
        return 0.0f;
    }
    // The status of the main ship of the room's fleet of that player; empty without a
    // room, fleet manager, fleet or main ship.
    virtual std::optional<std::int32_t> FleetMainShipStatus(std::int64_t playerId) const {
        (void)playerId;
        return std::nullopt;
    }
    // The own fleet has the skill buff of that type.
    virtual bool CheckSelfFleetBuffExist(std::int32_t buffType) const {
        (void)buffType;
        return false;
    }
    // The room's fleet of that (other) player has the skill buff; false for the own id.
    virtual bool CheckOtherFleetBuffExist(std::int64_t playerId, std::int32_t buffType) const {
        (void)playerId;
        (void)buffType;
        return false;
    }

    // What the fleets ask; the defaults answer as a galaxy without buffs, follow, camera,
    // sun or mines would.
    // The current galaxy-wide buff row (GalaxyManager's), null without one.
    virtual CSV::CSVGalaxyBuffConfig::Ptr CurrentGalaxyBuff() const { return nullptr; }
    // `value` passed through the current galaxy buffs of `buffType` (GalaxyBuffComp.GetBuffValue).
    virtual float GetBuffValue(std::int32_t buffType, float value) const {
        (void)buffType;
        return value;
    }
    // The player the own fleet follows (GalaxyFollow.leaderPlayerId); 0 or less for none.
    virtual std::int64_t FollowLeaderPlayerId() const { return 0; }
    // The follow state offers its cancel-follow tip (GalaxyFollow.OpenCancelFollowTip).
    virtual void OpenCancelFollowTip() {}
    // The galaxy camera switches to (true) or from its buffed default view.
    virtual void BuffChangeDefaultCameraSetting(bool buffed) { (void)buffed; }
    // The galaxy manager's current sun id; above 0 while the player is at a sun.
    virtual std::int32_t CurrentSunId() const { return 0; }
    // The room's mine manager refreshes its day data (RefreshDayData); nothing without one.
    virtual void RefreshRoomMineDayData() {}
    // The room's mine manager moves its tips (TickMove); nothing without one.
    virtual void TickRoomMineMove() {}

    // The economy's questions, with the answers of "no room" as defaults.
    // The current room's mine and planet managers; null without a room or the manager.
    virtual GalaxyMineManager* RoomMines() const { return nullptr; }
    virtual GalaxyPlanetManager* RoomPlanets() const { return nullptr; }
    // The point over the main ship of the room's fleet of that player: (x, y + the ship's
    // size y). Empty without a room, fleet manager, fleet or main ship.
    virtual std::optional<engine::Vector2> FleetMainShipTop(std::int64_t playerId) const {
        (void)playerId;
        return std::nullopt;
    }
    // The current galaxy task (CurrTaskId, -1 for none) and its row (Task.Conf), or null.
    virtual std::int32_t CurrTaskId() const { return -1; }
    virtual CSV::CSVStarEventConfig::Ptr CurrTaskConf() const { return nullptr; }
    // The galaxy id of the current room's galaxy row; empty without a room or its row.
    virtual std::optional<std::int32_t> RoomGalaxyId() const { return std::nullopt; }
};

// The seams of the galaxy objects that a higher layer installs. Not owned; the
// installer removes what it installed (Install(nullptr)) before it goes.
class GalaxyObjectsServices {
public:
    static void InstallWorld(IGalaxyWorld* world);
    // The installed galaxy mode, or null.
    static IGalaxyWorld* World();
    // Where the galaxy's requests go: the proxy put in front (tests), else the network
    // manager's battle-server proxy; null while neither exists.
    static void InstallBattleProxy(BattleServerProxy* proxy);
    static BattleServerProxy* BattleProxy();
    // The same for the few requests that go to the logic server.
    static void InstallLogicProxy(LogicServerProxy* proxy);
    static LogicServerProxy* LogicProxy();

private:
    static inline IGalaxyWorld* s_World = nullptr;
    static inline BattleServerProxy* s_BattleProxy = nullptr;
    static inline LogicServerProxy* s_LogicProxy = nullptr;
};

}  // namespace game
