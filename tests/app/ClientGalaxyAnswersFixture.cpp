// The galaxy answers fixture's asset loader, set-up, tear-down and road, compiled once.

#include "tests/app/ClientGalaxyAnswersFixture.h"

#include "app/LayerSeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/LogicBattleHandlers.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewServices.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxySkillConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyServers.h"
#include "network/BattleServerStub.h"
#include "network/LogicServerStub.h"
#include "ui/battle/UIFightFastResult.h"
#include "ui/battle/UIJoystickPanel.h"
#include "ui/framework/UIScreenBase.h"
#include "ui/galaxy/UniverseScreensServices.h"

namespace game::testing {

tasks::Task<> HeldPanelAssets::Init() { return scene.Init(); }

void HeldPanelAssets::LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) {
    scene.LoadAssetAsync(path, type, std::move(action));
}

tasks::Task<engine::Ref<engine::Object>> HeldPanelAssets::LoadAsset(std::string path, AssetType type) {
    if (path != PANEL) return scene.LoadAsset(std::move(path), type);
    held.push_back(tasks::CompletionSource<engine::Ref<engine::Object>>::Rent());
    return held.back().Task();
}

tasks::Task<> HeldPanelAssets::LoadFmodBank(std::string path) { return scene.LoadFmodBank(std::move(path)); }

std::optional<std::vector<uint8_t>> HeldPanelAssets::GetLuaBytes(const std::string& path) {
    return scene.GetLuaBytes(path);
}

std::optional<std::vector<uint8_t>> HeldPanelAssets::GetCompiledHotFixPatch(const std::string& name) {
    return scene.GetCompiledHotFixPatch(name);
}

void HeldPanelAssets::UnloadAssetByPath(const std::string& path) { scene.UnloadAssetByPath(path); }

bool HeldPanelAssets::TryGetBundleCache(const std::string& name, ABInfo*& bundle) {
    return scene.TryGetBundleCache(name, bundle);
}

bool HeldPanelAssets::TryGetAssetRefInfo(const std::string& bundle, const std::string& asset, AssetRefInfo*& info) {
    return scene.TryGetAssetRefInfo(bundle, asset, info);
}

void HeldPanelAssets::Update() { scene.Update(); }

void HeldPanelAssets::UnloadUnusedAssetAndGC() { scene.UnloadUnusedAssetAndGC(); }

ClientGalaxyAnswersTest::ClientGalaxyAnswersTest() = default;
ClientGalaxyAnswersTest::~ClientGalaxyAnswersTest() = default;

void ClientGalaxyAnswersTest::SetUp() {
    CameraSceneTest::SetUp();
    app::InstallLayerSeams();
    // The fixture's scene camera stands in for the UI root's.
    BattleViewServices::InstallSceneCamera(
        [camera = engine::Ref<engine::Camera>(sceneCamera)] { return camera.get(); });
    Load<CSV::CSVGalaxyConfig>("{ [5] = Row{ GalaxyID = 5, MapID = 5, Coordinate = {30, 40}, Staticid = {} } }");
    Load<CSV::CSVGlobalParam>(
        "{ Row{ ID = 1, Type = 1, Key = 'GalaxyShipSaveTime', Value = '10' },"
        "  Row{ ID = 2, Type = 1, Key = 'InitialCollectionMining', Value = '3' } }");
    Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'ship.prefab' } }");
    Load<CSV::CSVAirShipConfig>(
        "{ [1] = Row{ Id = 1, LogicSize = '2;2', CircleSize = 4, Speed2 = 10, SelfAngleSpeed2 = 90,"
        "             Lattice = 6, Fuel = 100, FuelCost = 2, ShipMode = 80, surroundInterval = 1,"
        "             surroundSpeed = 1 } }");
    Load<CSV::CSVGalaxySkillConfig>(
        "{ [201] = Row{ Id = 201, Type = 1, BUFF = 12, Parameter = 2, Condition = 0 },"
        "  [202] = Row{ Id = 202, Type = 1, BUFF = 113, Parameter = 20, Condition = 0 } }");
    GalaxyServers::InstallLogicProxy(&logic);
    GalaxyObjectsServices::InstallLogicProxy(&logic);
    GalaxyObjectsServices::InstallBattleProxy(&battle);
}

void ClientGalaxyAnswersTest::TearDown() {
    GalaxySceneManager::Instance().DisposeBattle();
    GalaxyManager::Instance().SetGalaxySkillModelLuaTable(lua::Table{});
    GalaxyPlayerManager::Instance().MyFightInfo = nullptr;
    GalaxyPlayerManager::Instance().startDeclareBattle = false;
    GalaxyServers::InstallLogicProxy(nullptr);
    GalaxyObjectsServices::InstallLogicProxy(nullptr);
    GalaxyObjectsServices::InstallBattleProxy(nullptr);
    AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
    LogicServerStub::InstallBattleHandlers(nullptr);
    LogicServerStub::InstallGalaxyHandlers(nullptr);
    BattleServerStub::InstallGalaxyHandlers(nullptr);
    GalaxySceneManager::InstallScreens(nullptr);
    BattleFieldRender::InstallGalaxySceneCtrls(nullptr);
    InstallGalaxyBgm({});
    GalaxyRoom::InstallFleetMakers({}, {});
    UI::UIFightFastResult::SetBattleResultToGalaxy({});
    UI::UIJoystickPanel::SetRestrainCheck({});
    UIBattleBase::SetDeviceLandscapeCheck({});
    CameraSceneTest::TearDown();
}

GalaxyManager& ClientGalaxyAnswersTest::Manager() { return GalaxyManager::Instance(); }

GalaxyRoom& ClientGalaxyAnswersTest::Room() { return *Manager().Room(); }

GalaxyFleetMain* ClientGalaxyAnswersTest::OwnFleet() {
    GalaxyFleetManager* fleets = Room().Fleets ? Room().Fleets->FleetManager() : nullptr;
    return fleets != nullptr ? fleets->FleetMain() : nullptr;
}

void ClientGalaxyAnswersTest::EnterGalaxy5() {
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    pb::S2CEnterGalaxyRoom reply;
    pb::ProtoFighterInfo& own = reply.MutableMyFighterInfo();
    own.SetPlayerId(kOwnPlayer);
    own.MutableDir().SetY(1.0f);
    pb::ProtoBattleShipInfo ship;
    ship.SetShipId(1);
    ship.SetShipSrl(700);
    own.taskShips().push_back(ship);
    own.ships().push_back(ship);
    Manager().ResEnterRoom(reply);
    pb::S2CGetAllGalaxyDoors doors;
    doors.doors().emplace_back().SetGalaxy(5);
    Manager().ResGetAllDoors(doors);
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Frame(0.02f);
    ASSERT_TRUE(Room().IsOn);
    ASSERT_NE(OwnFleet(), nullptr);
}

}  // namespace game::testing
