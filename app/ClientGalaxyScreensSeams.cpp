/*
 * Answers what the galaxy screens ask by reading GalaxyManager and its current room at the moment
 * of the call. Three world classes, for the HUD, the universe screens and the star-port screens,
 * share the Room helper, and InstallGalaxyScreensSeams hands one lasting instance of each to the
 * UI side. The room may be absent, so a query that goes through it checks each link and falls back
 * to null, false or an empty list. Values and requests of the manager itself are passed straight
 * through. Apart from the HUD's fleet views no class here keeps state, so an answer is only as
 * fresh as the call that got it.
 */
#include "app/ClientGalaxyScreensSeams.h"

#include <algorithm>
#include <any>

#include "app/GalaxyScreensSeamMethodNumbers.h"
#include "battle/view/BattleFieldRender.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyNpcManager.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GalaxyPortalManager.h"
#include "galaxy/objects/GalaxySceneryManagers.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "galaxy/objects/SunMonster.h"
#include "galaxy/world/GalaxyBuffComp.h"
#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRunMgr.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyTask.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/galaxy/GalaxyHudFleets.h"
#include "ui/galaxy/GalaxyHudServices.h"
#include "ui/galaxy/IStarPortScreensWorld.h"
#include "ui/galaxy/UniverseScreensServices.h"

namespace app {
namespace {

using game::GalaxyManager;
using game::GalaxyRoom;

// Null while the manager has no room, so every use has to check it. The helpers and methods here
// fetch it anew on each call and do not store it, which keeps them from holding on to a room that
// has been replaced.
GalaxyRoom* Room() { return GalaxyManager::Instance().Room(); }

// Appends a manager's objects to `into` in the order GetAll yields them, dropping the keys. What
// `into` already holds stays. The pointers are plain copies and give the caller no ownership.
template <class Manager, class T>
void Collect(const std::unique_ptr<Manager>& manager, std::vector<T*>& into) {
    // A room can lack a given manager; its list then simply gains nothing.
    if (!manager) return;
    for (const auto& [key, object] : manager->GetAll()) into.push_back(object);
}

// Finds the fleet manager through two links that can each be missing, the room and its Fleets
// part. The fleet queries below share it, so they agree on when there are no fleets to speak of.
game::GalaxyFleetManager* RoomFleetManager() {
    const GalaxyRoom* room = Room();
    return room != nullptr && room->Fleets ? room->Fleets->FleetManager() : nullptr;
}

// The HUD's view of the galaxy. Fleets and NPCs go through m_Fleets, which turns game objects into
// the IHudFleet pointers the HUD works with; other room objects are handed out as they are.
class ClientGalaxyHudWorld final : public game::IGalaxyHudWorld {
public:
    using Method = game::methods::ClientGalaxyHudWorld;

    // False covers two cases, no room and a room that is not on. RoomIsPaused folds its cases in
    // the same way, so "not paused" does not prove that a room exists.
    bool RoomIsOn() const override {
        HOTFIX_HOOK(Method::RoomIsOn, bool, this);
        return Room() != nullptr && Room()->IsOn;
    }
    bool RoomIsPaused() const override {
        HOTFIX_HOOK(Method::RoomIsPaused, bool, this);
        return Room() != nullptr && Room()->IsPaused;
    }
    game::CSV::CSVGalaxyConfig::Ptr RoomConf() const override {
        HOTFIX_HOOK(Method::RoomConf, game::CSV::CSVGalaxyConfig::Ptr, this);
        return Room() != nullptr ? Room()->Conf : nullptr;
    }
    // Goes from the fleet manager's main fleet to its HUD view and then to that view's main ship.
    // Null means that the fleet manager or the view is missing, or that the view gave no main
    // ship.
    game::IHudShip* OwnShip() const override {
        HOTFIX_HOOK(Method::OwnShip, game::IHudShip*, this);
        const game::GalaxyFleetManager* fleets = RoomFleetManager();
        game::IHudFleet* own = fleets != nullptr ? m_Fleets.Of(fleets->FleetMain()) : nullptr;
        return own != nullptr ? own->Main() : nullptr;
    }
    // Tells whether a fleet manager exists, not whether it holds a fleet: this can be true while
    // Fleets() returns an empty list.
    bool HasFleets() const override {
        HOTFIX_HOOK(Method::HasFleets, bool, this);
        return RoomFleetManager() != nullptr;
    }
    game::HudFleetList Fleets() const override {
        HOTFIX_HOOK(Method::Fleets, game::HudFleetList, this);
        const game::GalaxyFleetManager* fleets = RoomFleetManager();
        return fleets != nullptr ? m_Fleets.Fleets(*fleets) : game::HudFleetList{};
    }
    game::IHudFleet* HudFleetOf(const game::GalaxyFleet* fleet) const override {
        HOTFIX_HOOK(Method::HudFleetOf, game::IHudFleet*, this, fleet);
        return m_Fleets.Of(fleet);
    }
    // Takes the NPC manager by the same guarded route as the fleets, through the room's Npcs part.
    // An empty list therefore means either no manager or no NPCs.
    std::vector<game::IHudFleet*> Npcs() const override {
        HOTFIX_HOOK(Method::Npcs, std::vector<game::IHudFleet*>, this);
        const GalaxyRoom* room = Room();
        const game::GalaxyNpcManager* npcs = room != nullptr && room->Npcs ? room->Npcs->NpcManager() : nullptr;
        return npcs != nullptr ? m_Fleets.Npcs(*npcs) : std::vector<game::IHudFleet*>{};
    }
    // Lists just the bossMonsters of the room's sunMonsters manager, without their ids.
    // RoomObjects reads the same manager through GetAll, so the two lists come from different
    // calls and need not match.
    std::vector<game::SunMonster*> BossMonsters() const override {
        HOTFIX_HOOK(Method::BossMonsters, std::vector<game::SunMonster*>, this);
        std::vector<game::SunMonster*> bosses;
        const GalaxyRoom* room = Room();
        if (room == nullptr || !room->sunMonsters) return bosses;
        for (const auto& [id, monster] : room->sunMonsters->bossMonsters) bosses.push_back(monster);
        return bosses;
    }
    // Builds a snapshot of the room with one list per kind of object. The lists hold bare pointers
    // into the room's managers, so use them at once and ask again later instead of keeping them.
    // Without a room all lists are empty, and a missing manager leaves just its own list empty. A
    // new kind of object needs both a field in HudRoomObjects and a Collect line here.
    game::HudRoomObjects RoomObjects() const override {
        HOTFIX_HOOK(Method::RoomObjects, game::HudRoomObjects, this);
        game::HudRoomObjects objects;
        const GalaxyRoom* room = Room();
        if (room == nullptr) return objects;
        Collect(room->Ports, objects.ports);
        Collect(room->GensPorts, objects.gensPorts);
        Collect(room->Portals, objects.portals);
        Collect(room->Statics, objects.statics);
        Collect(room->Mines, objects.mines);
        Collect(room->Suns, objects.suns);
        Collect(room->Rockbelts, objects.rockbelts);
        Collect(room->Planets, objects.planets);
        Collect(room->playerPorts, objects.playerPorts);
        Collect(room->sunMonsters, objects.sunMonsters);
        Collect(room->Nebulas, objects.nebulas);
        return objects;
    }
    // The any holds exactly a GalaxyRoom*, and std::any_cast matches types exactly: a reader that
    // asks for const GalaxyRoom* gets nothing. Without a room the any is empty and does not hold a
    // null pointer, so has_value() is enough to tell the cases apart.
    std::any RoomParam() const override {
        HOTFIX_HOOK(Method::RoomParam, std::any, this);
        return Room() != nullptr ? std::any(Room()) : std::any();
    }
    std::int32_t CurGalaxyId() const override {
        HOTFIX_HOOK(Method::CurGalaxyId, std::int32_t, this);
        return GalaxyManager::Instance().curGalaxyId;
    }
    std::int32_t CurSunId() const override {
        HOTFIX_HOOK(Method::CurSunId, std::int32_t, this);
        return GalaxyManager::Instance().curSunId;
    }
    float HideMipMapValue() const override {
        HOTFIX_HOOK(Method::HideMipMapValue, float, this);
        return GalaxyManager::Instance().galaxyBuffComp.GetBuffValue(game::BuffType::HideMipMap, 0.0f);
    }
    std::int32_t CurrTaskId() const override {
        HOTFIX_HOOK(Method::CurrTaskId, std::int32_t, this);
        return GalaxyManager::Instance().CurrTaskId();
    }
    void SendTaskBattle() override {
        HOTFIX_HOOK(Method::SendTaskBattle, void, this);
        GalaxyManager::Instance().Task.SendBattle();
    }
    void ShowFindPath() override {
        HOTFIX_HOOK(Method::ShowFindPath, void, this);
        GalaxyManager::Instance().RunMgr.ShowFindPath();
    }
    std::int64_t LeaderPlayerId() const override {
        HOTFIX_HOOK(Method::LeaderPlayerId, std::int64_t, this);
        return GalaxyManager::Instance().galaxyFollow.leaderPlayerId;
    }
    // Looks at the followPlayers list alone; leaderPlayerId, read by the method above, plays no
    // part in the answer.
    bool HasFollowers() const override {
        HOTFIX_HOOK(Method::HasFollowers, bool, this);
        return !GalaxyManager::Instance().galaxyFollow.followPlayers.empty();
    }
    bool CheckDeviceLandscape() const override {
        HOTFIX_HOOK(Method::CheckDeviceLandscape, bool, this);
        return GalaxyManager::Instance().CheckDeviceLandscape();
    }
    void ReqExitRoom2Universal() override {
        HOTFIX_HOOK(Method::ReqExitRoom2Universal, void, this);
        GalaxyManager::Instance().ReqExitRoom2Universal();
    }
    std::string TransportToGalaxy(std::int32_t galaxyId, std::int64_t targetGensPortSrlId,
                                  std::int32_t targetStarPortId, bool protalSkip) override {
        HOTFIX_HOOK(Method::TransportToGalaxy, std::string, this, galaxyId, targetGensPortSrlId, targetStarPortId,
                    protalSkip);
        return GalaxyManager::Instance().TransportToGalaxy(galaxyId, targetGensPortSrlId, targetStarPortId, protalSkip);
    }
    void SetRoomCameraSize(float size) override {
        HOTFIX_HOOK(Method::SetRoomCameraSize, void, this, size);
        GalaxyManager::Instance().SetRoomCameraSize(size);
    }

private:
    // Mutable so that the const queries can use the non-const side of the views. OwnShip, Fleets,
    // HudFleetOf and Npcs all go through this one object, which lives as long as the HUD world
    // itself.
    mutable game::HudFleetViews m_Fleets;
};

// The universe map's side of the seam. Marks, go-to requests, room entry and camera size are
// forwarded to GalaxyManager with their arguments unchanged and unchecked; doors, the current node
// and locating depend on the room, and CameraAniMove on the scene manager's camera.
class ClientUniverseScreensWorld final : public game::IUniverseScreensWorld {
public:
    using Method = game::methods::ClientUniverseScreensWorld;

    // No room, no door table and no entry for this galaxy all give the same empty list. Otherwise
    // the vector is copied, so the caller can sort or trim it freely, but its shared_ptrs still
    // point at the table's own door records.
    std::vector<std::shared_ptr<game::pb::ProtoGalaxyDoorInfo>> DoorsOf(std::int32_t galaxyId) const override {
        HOTFIX_HOOK(Method::DoorsOf, std::vector<std::shared_ptr<game::pb::ProtoGalaxyDoorInfo>>, this, galaxyId);
        const game::GalaxyDoors* table = Room() != nullptr ? Room()->DoorTable() : nullptr;
        const auto* doors = table != nullptr ? table->GetDoors(galaxyId) : nullptr;
        return doors != nullptr ? *doors : std::vector<std::shared_ptr<game::pb::ProtoGalaxyDoorInfo>>{};
    }
    game::CSV::CSVGalaxyBuffConfig::Ptr GalaxyBuffConfig() const override {
        HOTFIX_HOOK(Method::GalaxyBuffConfig, game::CSV::CSVGalaxyBuffConfig::Ptr, this);
        return GalaxyManager::Instance().GalaxyBuffConfig();
    }
    // Returned as a copy: editing it changes nothing in the manager. Changes go through
    // AddGalaxyMark and RemoveGalaxyMark, after which the list has to be read again.
    std::vector<std::int32_t> GalaxyMarkList() const override {
        HOTFIX_HOOK(Method::GalaxyMarkList, std::vector<std::int32_t>, this);
        return GalaxyManager::Instance().GalaxyMarkList;
    }
    void AddGalaxyMark(std::int32_t galaxyId) override {
        HOTFIX_HOOK(Method::AddGalaxyMark, void, this, galaxyId);
        GalaxyManager::Instance().AddGalaxyMark(galaxyId);
    }
    void RemoveGalaxyMark(std::int32_t galaxyId) override {
        HOTFIX_HOOK(Method::RemoveGalaxyMark, void, this, galaxyId);
        GalaxyManager::Instance().RemoveGalaxyMark(galaxyId);
    }
    void GotoPortal(std::int32_t portalId) override {
        HOTFIX_HOOK(Method::GotoPortal, void, this, portalId);
        GalaxyManager::Instance().GotoPortal(portalId);
    }
    void GotoPort(std::int32_t portId, std::int32_t targetGalaxyId) override {
        HOTFIX_HOOK(Method::GotoPort, void, this, portId, targetGalaxyId);
        GalaxyManager::Instance().GotoPort(portId, targetGalaxyId);
    }
    void GotoGensGalaxyPort(std::int64_t srlId) override {
        HOTFIX_HOOK(Method::GotoGensGalaxyPort, void, this, srlId);
        GalaxyManager::Instance().GotoGensGalaxyPort(srlId);
    }
    void GotoSun(std::int32_t sunId) override {
        HOTFIX_HOOK(Method::GotoSun, void, this, sunId);
        GalaxyManager::Instance().GotoSun(sunId);
    }
    void GotoPlanet(std::int64_t srlId) override {
        HOTFIX_HOOK(Method::GotoPlanet, void, this, srlId);
        GalaxyManager::Instance().GotoPlanet(srlId);
    }
    void GotoMine(std::int32_t mineId, std::int32_t targetGalaxyId) override {
        HOTFIX_HOOK(Method::GotoMine, void, this, mineId, targetGalaxyId);
        GalaxyManager::Instance().GotoMine(mineId, targetGalaxyId);
    }
    void GotoPlayerPort(std::int64_t srlId) override {
        HOTFIX_HOOK(Method::GotoPlayerPort, void, this, srlId);
        GalaxyManager::Instance().GotoPlayerPort(srlId);
    }
    void SetAutoRunto(std::int32_t galaxyId, engine::Vector2 coord) override {
        HOTFIX_HOOK(Method::SetAutoRunto, void, this, galaxyId, coord);
        GalaxyManager::Instance().SetAutoRunto(galaxyId, coord);
    }
    void ReqEnterRoomFromUniversal() override {
        HOTFIX_HOOK(Method::ReqEnterRoomFromUniversal, void, this);
        GalaxyManager::Instance().ReqEnterRoomFromUniversal();
    }
    void ReqEnterRoom(std::int32_t galaxyId, std::int64_t targetGensPortSrlId, std::int32_t targetStarPortId,
                      std::int32_t battleSunId, bool backSkipGalaxy) override {
        HOTFIX_HOOK(Method::ReqEnterRoom, void, this, galaxyId, targetGensPortSrlId, targetStarPortId, battleSunId,
                    backSkipGalaxy);
        GalaxyManager::Instance().ReqEnterRoom(galaxyId, targetGensPortSrlId, targetStarPortId, battleSunId,
                                               backSkipGalaxy);
    }
    void SetUniverseCameraSize(float size) override {
        HOTFIX_HOOK(Method::SetUniverseCameraSize, void, this, size);
        GalaxyManager::Instance().SetUniverseCameraSize(size);
    }
    void CameraAniMove(float x, float y) override {
        HOTFIX_HOOK(Method::CameraAniMove, void, this, x, y);
        // Without a camera controller the move is dropped, not kept for later.
        if (game::GalaxyCameraCtrl* camera = game::GalaxySceneManager::Instance().CameraCtrl())
            camera->CameraAniMove(x, y);
    }
    // Finds the scene object of the galaxy the player's room belongs to. The room's config gives
    // the id, the universe scene gives the node: with iGalaxyID 12 the result is the game object
    // of GetGalaxy(12). Null if any link is missing.
    engine::GameObject* CurrentGalaxyNode() const override {
        HOTFIX_HOOK(Method::CurrentGalaxyNode, engine::GameObject*, this);
        const GalaxyRoom* room = Room();
        // Conf is tested here because its iGalaxyID is read further down.
        if (room == nullptr || !room->Conf) return nullptr;
        game::BattleFieldRender* view = game::GalaxySceneManager::Instance().GetBattleFieldRender();
        // The view may be showing a scene whose controller is not the universe's. The dynamic_cast
        // then yields null and the method answers null, where a static_cast would treat the wrong
        // controller as a universe.
        auto* universe = view != nullptr ? dynamic_cast<game::UniverseSceneCtrl*>(view->GetSceneCtrl()) : nullptr;
        game::GalaxyPoint* node = universe != nullptr ? universe->GetGalaxy(room->Conf->iGalaxyID) : nullptr;
        return node != nullptr ? node->gameObject() : nullptr;
    }
    void UniversalLocate() override {
        HOTFIX_HOOK(Method::UniversalLocate, void, this);
        if (GalaxyRoom* room = Room()) room->UniversalLocate();
    }
};

// The star-port screens' side: one port's record from the room, and the same current task id that
// the HUD world reports.
class ClientStarPortScreensWorld final : public UI::IStarPortScreensWorld {
public:
    using Method = game::methods::ClientStarPortScreensWorld;

    // Null when there is no room, no port manager, no port with this id, or a port without data.
    // The pointer is borrowed from the port's Data and can dangle once the port drops or replaces
    // it, so callers should not store it.
    const game::pb::ProtoStarPortInfo* RoomPortRecord(std::int32_t portId) const override {
        HOTFIX_HOOK(Method::RoomPortRecord, const game::pb::ProtoStarPortInfo*, this, portId);
        const GalaxyRoom* room = Room();
        const game::GalaxyPort* port = room != nullptr && room->Ports ? room->Ports->Get(portId) : nullptr;
        return port != nullptr ? port->Data.get() : nullptr;
    }
    std::int32_t CurrTaskId() const override {
        HOTFIX_HOOK(Method::CurrTaskId, std::int32_t, this);
        return GalaxyManager::Instance().CurrTaskId();
    }
};

}  // namespace

// The function-local statics are built on the first call and live until the program ends, which
// matters because the services receive bare addresses. A second call installs the same three
// objects again. Make these plain locals and the addresses would dangle as soon as the function
// returns.
void InstallGalaxyScreensSeams() {
    static ClientGalaxyHudWorld hud;
    static ClientUniverseScreensWorld universe;
    static ClientStarPortScreensWorld starPorts;
    game::GalaxyHudServices::InstallWorld(&hud);
    game::UniverseScreensServices::InstallWorld(&universe);
    UI::IStarPortScreensWorld::Install(&starPorts);
}

}  // namespace app
