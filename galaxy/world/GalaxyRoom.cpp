/*
 * Owns the object managers of one galaxy and drives them through the room's life. Init builds the
 * managers and has to come before Enter, which hands each one its part of the room data; Update,
 * Refresh, Pause and Resume then work on them until Exit clears them. Server replies are first
 * written into the shared GalaxyRoomData record, from which Enter and Refresh read. The list mgrs
 * holds plain pointers to the managers that exist, so steps common to all of them are simple
 * loops. The remaining methods place the cameras and answer questions about the own fleet, doors
 * and distances.
 */
#include "galaxy/world/GalaxyRoom.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/SceneCtrlBase.h"
#include "battle/view/SceneVirtualCameras.h"
#include "core/events/GameEventCenter.h"
#include "core/util/CameraExtensions.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GalaxyPortalManager.h"
#include "galaxy/objects/GalaxySceneryManagers.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "galaxy/objects/SunMonster.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoomData.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GalaxyRoom;

// Shared by all rooms and read only in Init, so makers installed later do not affect a room that
// is already built. Without them a room has no Fleets or Npcs, which is why these two are tested
// for null throughout.
GalaxyFleetsMaker g_FleetsMaker;
GalaxyNpcsMaker g_NpcsMaker;

// The universe coordinate of the room's galaxy; (0, 0) without a row or with a short list.
engine::Vector2 UniverseCoordinate(const CSV::CSVGalaxyConfig::Ptr& conf) {
    // Both coordinates are needed: a list with a single value gives (0, 0), not that value with a
    // zero beside it.
    if (!conf || !conf->fListCoordinate || conf->fListCoordinate->size() < 2) {
        engine::Debug::LogError("GalaxyRoom: the galaxy has no universe coordinate; (0, 0) is used");
        return engine::Vector2(0.0f, 0.0f);
    }
    const std::vector<float>& coordinate = *conf->fListCoordinate;
    return engine::Vector2(coordinate[0], coordinate[1]);
}

}  // namespace

// The record exists from construction on, so the methods below dereference GalaxyRoomData without
// a null test.
GalaxyRoom::GalaxyRoom() : GalaxyRoomData(std::make_shared<GalaxyRoomInfo>()) {}

GalaxyRoom::~GalaxyRoom() = default;

void GalaxyRoom::InstallFleetMakers(GalaxyFleetsMaker fleets, GalaxyNpcsMaker npcs) {
    HOTFIX_HOOK(Method::InstallFleetMakers, void, hotfix::Opaque(&fleets), hotfix::Opaque(&npcs));
    g_FleetsMaker = std::move(fleets);
    g_NpcsMaker = std::move(npcs);
}

// Each call replaces all managers and destroys the earlier ones, so pointers obtained from the
// room before it are no longer valid.
void GalaxyRoom::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    m_Doors = std::make_unique<GalaxyDoors>();
    Fleets = g_FleetsMaker ? g_FleetsMaker(this) : nullptr;
    Ports = std::make_unique<GalaxyPortManager>(this);
    GensPorts = std::make_unique<GensGalaxyPortManager>(this);
    Portals = std::make_unique<GalaxyPortalManager>(this);
    Statics = std::make_unique<GalaxyStaticManager>(this);
    Mines = std::make_unique<GalaxyMineManager>(this);
    Nebulas = std::make_unique<GalaxyNebulaManager>(this);
    Planets = std::make_unique<GalaxyPlanetManager>(this);
    Rockbelts = std::make_unique<GalaxyRockbeltManager>(this);
    Suns = std::make_unique<GalaxySunManager>(this);
    Npcs = g_NpcsMaker ? g_NpcsMaker(this) : nullptr;
    sunMonsters = std::make_unique<SunMonsterManager>(this);
    playerPorts = std::make_unique<PlayerStarPortManager>(this);
    // After a repeated Init the old entries point to destroyed managers and must go before the
    // list is filled again.
    mgrs.clear();
    // The order here is the order in which Update, Pause, Resume and Clear reach the managers:
    // fleets first, player ports last.
    for (IGalaxyBaseManager* manager : std::initializer_list<IGalaxyBaseManager*>{
             Fleets.get(), Ports.get(), GensPorts.get(), Portals.get(), Statics.get(), Mines.get(), Nebulas.get(),
             Planets.get(), Rockbelts.get(), Suns.get(), Npcs.get(), sunMonsters.get(), playerPorts.get()}) {
        // Leaving out null entries lets the loops over mgrs call every manager without a test.
        if (manager != nullptr) mgrs.push_back(manager);
    }
}

void GalaxyRoom::InitRoomData(const pb::S2CEnterGalaxyRoom& res) {
    HOTFIX_HOOK(Method::InitRoomData, void, this, res);
    GalaxyRoomData::Init(*GalaxyRoomData, res);
    // Follows the parsing so that the mines work from the new record. Mines is null if data
    // arrives before Init.
    if (Mines) Mines->RefreshDayData();
}

void GalaxyRoom::SetConf(CSV::CSVGalaxyConfig::Ptr conf) {
    HOTFIX_HOOK(Method::SetConf, void, this, conf);
    Conf = std::move(conf);
    engine::Debug::LogWarning(fmt::format("GalaxyRoom.SetConf id={0}", GalaxyId()));
    // A missing row is logged but kept: Enter then treats the galaxy as a fixed one with no
    // statics, and the universe position falls back to (0, 0).
    if (!Conf) engine::Debug::LogError("GalaxyRoom.SetConf: the galaxy has no design row");
}

void GalaxyRoom::Enter() {
    HOTFIX_HOOK(Method::Enter, void, this);
    AirShipBattleMgr::Instance().SetOnlyLogicFight(true);
    engine::Debug::LogWarning(fmt::format("GalaxyRoom.Enter Conf.Id={0}", GalaxyId()));
    // Set before the managers start, because GalaxyManager::OwnFleet returns null while the room
    // is off and code run during their start may ask for it.
    IsOn = true;
    const GalaxyRoomInfo& data = *GalaxyRoomData;
    if (Fleets) {
        Fleets->Init();
        // The fleets receive the whole shared record, while the other managers get only their own
        // list from it.
        Fleets->EnterRoom(GalaxyRoomData);
    }
    GensPorts->Init(data.gensPortInfos);
    Mines->Init(data.mineInfos);
    // With a current sun only the fleets, union ports, mines and sun monsters are started; the
    // managers below receive no data from this call.
    if (GalaxyManager::Instance().curSunId > 0) {
        sunMonsters->Init(data.sunMonsterInfos);
        return;
    }
    // Random galaxies get nebulas and rock belts from the room data. Fixed ones get star ports
    // instead, and statics from the design row. A null row counts as fixed.
    if (Conf && Conf->iRandom != 0) {
        Portals->Init();
        Nebulas->Init(data.nebulaInfos);
        Planets->Init(data.planetInfos);
        Rockbelts->Init(data.rockBeltInfos);
        Suns->Init(data.sunInfos);
        if (Npcs) Npcs->Init(data.npcInfos);
    } else {
        Ports->Init(data.starPortInfos);
        Portals->Init();
        Statics->Init(Conf && Conf->iListStaticid ? *Conf->iListStaticid : std::vector<int32_t>{});
        if (Npcs) Npcs->Init(data.npcInfos);
        Suns->Init(data.sunInfos);
        Planets->Init(data.planetInfos);
    }
    sunMonsters->Init(data.sunMonsterInfos);
    playerPorts->Init(data.playerStarPortInfos);
}

// Shared by Exit and Pause, so that no battle pop-up outlives the objects it refers to.
void GalaxyRoom::CloseObjectPops() {
    GalaxyPlayerManager& player = GalaxyPlayerManager::Instance();
    player.ShowPlayerBattle(false, nullptr);
    player.ShowGalaxyBattle(false, nullptr);
    player.ShowGensGalaxyBattle(false, nullptr);
}

void GalaxyRoom::Exit(bool breakEffect) {
    HOTFIX_HOOK(Method::Exit, void, this, breakEffect);
    engine::Debug::LogWarning("GalaxyRoom.Exit");
    // A second Exit posts no events and clears nothing again.
    if (!IsOn) return;
    // The flag would otherwise survive into the next Enter, where Update would do nothing and
    // Pause would return early.
    IsPaused = false;
    IsOn = false;
    GameEventCenter::Instance().Post(GameEventID::GalaxyProtalHide);
    CloseObjectPops();
    GalaxyPlayerManager::Instance().ShowRingTaskExplor(false);
    if (breakEffect) GameEventCenter::Instance().Post(GameEventID::BreakPlayPortalMoveEffect);
    // Has to come before the loop, which clears the fleets along with the other managers.
    if (Fleets) Fleets->ClearSkillBuff();
    // The managers are emptied but stay allocated and listed, so Enter can follow without a new
    // Init.
    for (IGalaxyBaseManager* manager : mgrs) manager->Clear();
}

void GalaxyRoom::Pause() {
    HOTFIX_HOOK(Method::Pause, void, this);
    // Pauses are not counted: after two calls to Pause a single Resume sets the room running
    // again.
    if (IsPaused) return;
    engine::Debug::LogWarning("Pause");
    GameEventCenter::Instance().Post(GameEventID::GalaxyProtalHide);
    CloseObjectPops();
    for (IGalaxyBaseManager* manager : mgrs) manager->Pause();
    IsPaused = true;
}

void GalaxyRoom::Resume() {
    HOTFIX_HOOK(Method::Resume, void, this);
    if (!IsPaused) return;
    for (IGalaxyBaseManager* manager : mgrs) manager->Resume();
    IsPaused = false;
    engine::Debug::LogWarning("Resume");
}

void GalaxyRoom::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // Without an own ship no manager is updated at all, not just the fleets.
    if (IsPaused || OwnShip() == nullptr) return;
    for (IGalaxyBaseManager* manager : mgrs) manager->Update();
}

void GalaxyRoom::Refresh() {
    HOTFIX_HOOK(Method::Refresh, void, this);
    const GalaxyRoomInfo& data = *GalaxyRoomData;
    // Only managers whose lists can be replaced during a stay are refreshed. Portals, nebulas,
    // planets, rock belts, statics and NPCs keep what Enter gave them.
    if (Fleets) Fleets->Refresh(GalaxyRoomData);
    Ports->Refresh(data.starPortInfos);
    GensPorts->Refresh(data.gensPortInfos);
    Mines->Refresh(data.mineInfos);
    Suns->Refresh(data.sunInfos);
    sunMonsters->Refresh(data.sunMonsterInfos);
    playerPorts->Refresh(data.playerStarPortInfos);
}

void GalaxyRoom::OnViewOpen() {
    HOTFIX_HOOK(Method::OnViewOpen, void, this);
    Mines->ClearMark();
    Ports->ClearMark();
    GensPorts->ClearMark();
    Portals->ClearMark();
    Suns->ClearMark();
    sunMonsters->ClearMark();
    playerPorts->ClearMark();
    // Follows the clearing of the marks, so the player is not left with a trigger object chosen
    // before the view opened.
    GalaxyPlayerManager::Instance().SetTrigger(nullptr);
}

void GalaxyRoom::RefreshRoomData(const pb::ProtoGalaxyRoomInfo& roomInfo) {
    HOTFIX_HOOK(Method::RefreshRoomInfo, void, this, roomInfo);
    GalaxyRoomData::Parse(*GalaxyRoomData, roomInfo);
    if (Mines) Mines->RefreshDayData();
    // While the room is off the data is only stored; the next Enter reads it from the record.
    if (IsOn) Refresh();
}

void GalaxyRoom::RefreshRoomData(const pb::S2CEnterGalaxyRoom& res) {
    HOTFIX_HOOK(Method::RefreshEnterReply, void, this, res);
    // Goes through InitRoomData, which already refreshes the mines' day data, so that call is not
    // repeated here.
    InitRoomData(res);
    if (IsOn) Refresh();
}

void GalaxyRoom::ResetMyFinghtInfo(std::shared_ptr<pb::ProtoFighterInfo> fighterInfo) {
    HOTFIX_HOOK(Method::ResetMyFinghtInfo, void, this, fighterInfo);
    GalaxyRoomData::ResetMyFinghtInfo(*GalaxyRoomData, std::move(fighterInfo));
    // Only the mines are told of the new fighter info; unlike the room data updates above, this
    // triggers no Refresh.
    if (Mines) Mines->RefreshDayData();
}

IGalaxyOwnShip* GalaxyRoom::OwnShip() const {
    HOTFIX_HOOK(Method::OwnShip, IGalaxyOwnShip*, this);
    // Null without a fleet maker, which makes Update and InitGalaxyCamera do nothing.
    return Fleets ? Fleets->Fighter() : nullptr;
}

float GalaxyRoom::OwnFleetExtraSkillBuffValue(std::int32_t buffType) const {
    HOTFIX_HOOK(Method::OwnFleetExtraSkillBuffValue, float, this, buffType);
    const GalaxyFleetManager* fleets = Fleets ? Fleets->FleetManager() : nullptr;
    const GalaxyFleetMain* own = fleets != nullptr ? fleets->FleetMain() : nullptr;
    // A missing fleet gives 0, the same as the default passed for a buff that is not there.
    return own != nullptr ? static_cast<float>(own->GetExtraSkillBuffValue(buffType, 0)) : 0.0f;
}

std::vector<pb::ProtoGalaxyDoorInfo> GalaxyRoom::Doors() const {
    HOTFIX_HOOK(Method::Doors, std::vector<pb::ProtoGalaxyDoorInfo>, this);
    std::vector<pb::ProtoGalaxyDoorInfo> doors;
    const std::vector<GalaxyDoors::Door>* listed = m_Doors ? m_Doors->GetDoors(GalaxyId()) : nullptr;
    if (listed == nullptr) return doors;
    // Each door is copied out, so the result stays valid when the room's own list changes.
    for (const GalaxyDoors::Door& door : *listed) doors.push_back(*door);
    return doors;
}

void GalaxyRoom::InitGalaxyCamera() {
    HOTFIX_HOOK(Method::InitGalaxyCamera, void, this);
    BattleFieldRender* render = GalaxySceneManager::Instance().GetBattleFieldRender();
    IGalaxyOwnShip* ship = OwnShip();
    // This and the two tests below return before anything is changed, so the camera is either set
    // up fully or left alone.
    if (render == nullptr || ship == nullptr) return;
    SceneCtrlBase* sceneCtrl = render->GetSceneCtrl();
    if (sceneCtrl == nullptr) return;
    vcam::VirtualCamera* follow =
        SceneVirtualCameras::Find(SceneCtrlBase::GetSceneGo(), "GalaxyRoom").followCamera.get();
    if (follow == nullptr) return;
    follow->SetFollow(ship->transform());
    const MapCameraRows rows = MapCameraRows::Read(sceneCtrl->MapID, "GalaxyRoom");
    const float size = GalaxyManager::Instance().RoomCameraSize();
    CameraExtensions::SetOrthographic(follow, size);
    GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, size);
    // A missing follow row puts the camera at height 0 instead of stopping the setup.
    const float height = rows.followRow ? rows.followRow->fPositionY : 0.0f;
    follow->transform()->SetLocalPosition(engine::Vector3(0.0f, height, 0.0f));
    // Switched on only after target, size and position are set, so it does not start with values
    // from an earlier room.
    follow->gameObject()->SetActive(true);
    ship->SetSoftBound(sceneCtrl->MapID);
}

void GalaxyRoom::InitUniversal() {
    HOTFIX_HOOK(Method::InitUniversal, void, this);
    GalaxyCameraCtrl* cameraCtrl = GalaxySceneManager::Instance().CameraCtrl();
    if (engine::Camera* camera = cameraCtrl != nullptr ? cameraCtrl->GetBattleCamera() : nullptr) {
        const engine::Vector2 place = UniverseCoordinate(Conf);
        engine::Transform* transform = camera->transform();
        // Only x and y move, as the depth must stay: a coordinate of (120, 45) with the camera at
        // z -10 gives (120, 45, -10).
        transform->SetPosition(engine::Vector3(place.x, place.y, transform->position().z));
    }
    InitUniversalCamera();
}

void GalaxyRoom::InitUniversalCamera() {
    HOTFIX_HOOK(Method::InitUniversalCamera, void, this);
    const float size = GalaxyManager::Instance().UniverseCameraSize();
    if (GalaxyCameraCtrl* cameraCtrl = GalaxySceneManager::Instance().CameraCtrl()) {
        cameraCtrl->ChangeFollowCameraSize(size);
    }
    // Posted even without a camera controller, so listeners learn the size in either case.
    GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, size);
}

void GalaxyRoom::UniversalLocate() {
    HOTFIX_HOOK(Method::UniversalLocate, void, this);
    GalaxyCameraCtrl* cameraCtrl = GalaxySceneManager::Instance().CameraCtrl();
    if (cameraCtrl == nullptr) return;
    const engine::Vector2 place = UniverseCoordinate(Conf);
    // Moves there with an animation, whereas InitUniversal sets the position at once.
    cameraCtrl->CameraAniMove(place.x, place.y);
}

void GalaxyRoom::LockCamera(bool lockCamera, float cameraSize) {
    HOTFIX_HOOK(Method::LockCamera, void, this, lockCamera, cameraSize);
}

bool GalaxyRoom::CheckSafeDistanceForGensPort(engine::Vector2 pos) const {
    HOTFIX_HOOK(Method::CheckSafeDistanceForGensPort, bool, this, pos);
    // One manager that finds the position too close decides the answer, and those after it are not
    // asked. Mines, fleets, NPCs and sun monsters have no say. The managers are used untested, so
    // Init must have run.
    return Ports->CheckAllOutOfProtectDistance(pos) && Planets->CheckAllOutOfProtectDistance(pos) &&
           GensPorts->CheckAllOutOfProtectDistance(pos) && Portals->CheckAllOutOfProtectDistance(pos) &&
           Suns->CheckAllOutOfProtectDistance(pos) && playerPorts->CheckAllOutOfProtectDistance(pos);
}

}  // namespace game
