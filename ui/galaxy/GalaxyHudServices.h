#pragma once

// What the galaxy screens (the control overlay, the mini-map, the boss indicators, the
// effect overlay) ask of the galaxy mode: the room and its objects, the own ship, the
// fleets, the follow, task and auto-run state, and the few operations the overlay calls.
// The galaxy world implements IGalaxyHudWorld and installs it with
// GalaxyHudServices::InstallWorld; until then every answer is that of "no room" and the
// operations do nothing. The fleets are seen through IHudFleet / IHudShip, views of the
// galaxy objects' fleets and ships (GalaxyHudFleets.h).

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/view/EGalaxySceneType.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVNPCConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/messages/galaxy_fleet.pb.h"

namespace game {

class GalaxyFleet;
class GalaxyMine;
class GalaxyPlanet;
class GalaxyPort;
class GalaxyPortal;
class GalaxyNebula;
class GalaxyRockbelt;
class GalaxyStatic;
class GalaxySun;
class GensGalaxyPort;
class PlayerStarPort;
class SunMonster;

// A fleet's main ship as the screens show it.
class IHudShip {
public:
    virtual ~IHudShip() = default;
    virtual std::int64_t UID() const = 0;
    // The map position.
    virtual engine::Vector2 Pos() const = 0;
    // The rotation of its scene object.
    virtual engine::Quaternion Rotation() const = 0;
    // The fighter record; null when it has none.
    virtual const pb::ProtoFighterInfo* Data() const = 0;
    // The NPC row of an NPC ship, null otherwise.
    virtual CSV::CSVNPCConfig::Ptr NpcConf() const { return nullptr; }
    // Its circle colour as an HTML colour text ("#RRGGBB").
    virtual std::string CircleColor() const { return {}; }
    // The own fleet's main ship (a GalaxyMainShip).
    virtual bool IsOwnMainShip() const { return false; }
};

// A fleet of the room: its main ship and the size of its circle.
class IHudFleet {
public:
    virtual ~IHudFleet() = default;
    virtual IHudShip* Main() const = 0;
    virtual float TotalCircleSize() const = 0;
};

// Fleets by player id.
using HudFleetList = std::vector<std::pair<std::int64_t, IHudFleet*>>;

// The room's static objects, each list in its manager's order.
struct HudRoomObjects {
    std::vector<GalaxyPort*> ports;
    std::vector<GensGalaxyPort*> gensPorts;
    std::vector<GalaxyPortal*> portals;
    std::vector<GalaxyStatic*> statics;
    std::vector<GalaxyMine*> mines;
    std::vector<GalaxySun*> suns;
    std::vector<GalaxyRockbelt*> rockbelts;
    std::vector<GalaxyPlanet*> planets;
    std::vector<SunMonster*> sunMonsters;
    std::vector<PlayerStarPort*> playerPorts;
    std::vector<GalaxyNebula*> nebulas;
};

class IGalaxyHudWorld {
public:
    virtual ~IGalaxyHudWorld() = default;

    // The room (GalaxyManager.Room): entered and running, paused by a battle.
    virtual bool RoomIsOn() const { return false; }
    virtual bool RoomIsPaused() const { return false; }
    // The room galaxy's row, null without a room.
    virtual CSV::CSVGalaxyConfig::Ptr RoomConf() const { return nullptr; }
    // The room's own main ship (GalaxyRoom.Fighter), null without one.
    virtual IHudShip* OwnShip() const { return nullptr; }
    // The room has a fleet manager.
    virtual bool HasFleets() const { return false; }
    // The room's fleets by player id, in the fleet map's order.
    virtual HudFleetList Fleets() const { return {}; }
    // The room's fleet of that player, null when absent.
    virtual IHudFleet* Fleet(std::int64_t playerId) const;
    // The view of a fleet of the room (events 82-85 carry the fleet itself), null for null.
    virtual IHudFleet* HudFleetOf(const GalaxyFleet* fleet) const {
        (void)fleet;
        return nullptr;
    }
    // The room's NPC fleets, in the NPC map's order.
    virtual std::vector<IHudFleet*> Npcs() const { return {}; }
    virtual HudRoomObjects RoomObjects() const { return {}; }
    // The current room as the galaxy information pop-up takes it (its second parameter).
    virtual std::any RoomParam() const { return {}; }
    // The boss monsters of the stellar-warfare room (SunMonsterManager.bossMonsters).
    virtual std::vector<SunMonster*> BossMonsters() const { return {}; }

    // GalaxyManager.curGalaxyId and curSunId.
    virtual std::int32_t CurGalaxyId() const { return 0; }
    virtual std::int32_t CurSunId() const { return 0; }
    // GalaxyBuffComp.GetBuffValue(HideMipMap, 0).
    virtual float HideMipMapValue() const { return 0.0f; }
    virtual bool CheckDeviceLandscape() const { return false; }
    // GalaxyManager.CurrTaskId (-1 without a task) and GalaxyTask.SendBattle.
    virtual std::int32_t CurrTaskId() const { return -1; }
    virtual void SendTaskBattle() {}
    // GalaxyRunMgr.ShowFindPath.
    virtual void ShowFindPath() {}
    // GalaxyFollow: the leader's id (above 0 while following), whether others follow.
    virtual std::int64_t LeaderPlayerId() const { return 0; }
    virtual bool HasFollowers() const { return false; }
    virtual void ReqExitRoom2Universal() {}
    // A non-empty result is the language key of a refusal.
    virtual std::string TransportToGalaxy(std::int32_t galaxyId, std::int64_t targetGensPortSrlId,
                                          std::int32_t targetStarPortId, bool protalSkip) {
        (void)galaxyId;
        (void)targetGensPortSrlId;
        (void)targetStarPortId;
        (void)protalSkip;
        return {};
    }
    // GalaxyManager.RoomCameraSize.
    virtual void SetRoomCameraSize(float size) { (void)size; }

    // The galaxy scene manager's scene and map camera; these have defaults that read
    // GalaxySceneManager.
    virtual EGalaxySceneType SceneType() const;
    virtual engine::Camera* MapCamera() const;
};

class GalaxyHudServices {
public:
    // Not owned; the installer removes it (nullptr) before it goes.
    static void InstallWorld(IGalaxyHudWorld* world);
    // The installed world, or one that answers "no room".
    static IGalaxyHudWorld& World();

private:
    static inline IGalaxyHudWorld* s_World = nullptr;
};

}  // namespace game
