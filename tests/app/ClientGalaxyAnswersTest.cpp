// What the lower layers ask the galaxy world, answered by the client's own wiring: the
// installed seams of app/, the real galaxy manager and room with the galaxy objects' fleets.
// Each test fails when the seam it names keeps its default answer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
#include "platform/lua/State.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/view/CameraSceneFixture.h"
#include "tests/support/RequestLog.h"
#include "ui/battle/UIFightFastResult.h"
#include "ui/battle/UIJoystickPanel.h"
#include "ui/framework/UIScreenBase.h"
#include "ui/galaxy/UniverseScreensServices.h"

namespace game::testing {
namespace {

constexpr int64_t kOwnPlayer = 7;
// Passive skills: 201 adds 2 mining attempts a level (buff 12), 202 sets the view value
// to 20 a level (buff 113).
constexpr int32_t kMiningSkill = 201;
constexpr int32_t kViewSkill = 202;

// The scene world's loads, except that the universe panel's template waits for the test.
class HeldPanelAssets final : public IAssetLoader {
public:
    static constexpr const char* PANEL = "UI/Prefabs/galaxy/universe_panel.prefab";

    tasks::Task<> Init() override { return scene.Init(); }
    void LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) override {
        scene.LoadAssetAsync(path, type, std::move(action));
    }
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType type) override {
        if (path != PANEL) return scene.LoadAsset(std::move(path), type);
        held.push_back(tasks::CompletionSource<engine::Ref<engine::Object>>::Rent());
        return held.back().Task();
    }
    tasks::Task<> LoadFmodBank(std::string path) override { return scene.LoadFmodBank(std::move(path)); }
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string& path) override {
        return scene.GetLuaBytes(path);
    }
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& name) override {
        return scene.GetCompiledHotFixPatch(name);
    }
    void UnloadAssetByPath(const std::string& path) override { scene.UnloadAssetByPath(path); }
    bool TryGetBundleCache(const std::string& name, ABInfo*& bundle) override {
        return scene.TryGetBundleCache(name, bundle);
    }
    bool TryGetAssetRefInfo(const std::string& bundle, const std::string& asset, AssetRefInfo*& info) override {
        return scene.TryGetAssetRefInfo(bundle, asset, info);
    }
    void Update() override { scene.Update(); }
    void UnloadUnusedAssetAndGC() override { scene.UnloadUnusedAssetAndGC(); }

    SceneAssets scene;
    std::vector<tasks::CompletionSource<engine::Ref<engine::Object>>> held;
};

class ClientGalaxyAnswersTest : public CameraSceneTest {
protected:
    void SetUp() override {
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
    void TearDown() override {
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

    static GalaxyManager& Manager() { return GalaxyManager::Instance(); }
    static GalaxyRoom& Room() { return *Manager().Room(); }
    static GalaxyFleetMain* OwnFleet() {
        GalaxyFleetManager* fleets = Room().Fleets ? Room().Fleets->FleetManager() : nullptr;
        return fleets != nullptr ? fleets->FleetMain() : nullptr;
    }

    // The road into galaxy 5 with the own fleet of one ship.
    void EnterGalaxy5() {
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

    template <class Message>
    int Sent() const {
        int count = 0;
        for (const auto& [code, body] : battleRequests->requests) count += code == Message::Info().command ? 1 : 0;
        return count;
    }

    std::shared_ptr<battletest::RequestLog> logicRequests = std::make_shared<battletest::RequestLog>();
    std::shared_ptr<battletest::RequestLog> battleRequests = std::make_shared<battletest::RequestLog>();
    LogicServerProxy logic{logicRequests};
    BattleServerProxy battle{battleRequests};
    lua::State lua;
};

TEST_F(ClientGalaxyAnswersTest, EnteringARoomGivesTheOwnFleetEveryPassiveSkillTheSkillModelLists) {
    lua.DoString(
        "skills = { GetAllPassiveSkillInStr = function(self, kind) "
        "  if kind ~= 0 then return '' end return '201#9000000000#2|202#0#1|' end }",
        "chunk");
    Manager().SetGalaxySkillModelLuaTable(lua.GetGlobal<lua::Table>("skills"));
    EnterGalaxy5();
    EXPECT_EQ(Manager().GetGalaxySkillBuffValue(12), 4);
    EXPECT_EQ(Manager().GetGalaxySkillBuffValue(113), 20);
}

TEST_F(ClientGalaxyAnswersTest, TheDaysMiningAllowanceCountsTheOwnFleetsMiningBuff) {
    EnterGalaxy5();
    ASSERT_EQ(Room().Mines->DayResiDuedegree, 3);
    Manager().MainShipAddNewPassiveSkill(kMiningSkill, 2);
    EXPECT_EQ(Room().Mines->DayResiDuedegree, 3 + 4);
}

TEST_F(ClientGalaxyAnswersTest, TheViewBuffWidensTheGalaxyCamerasFollowViewAndItsLossRestoresIt) {
    EnterGalaxy5();
    ASSERT_NE(GalaxySceneManager::Instance().CameraCtrl(), nullptr);
    std::vector<float>& sizes = HearSizes();
    Manager().MainShipAddNewPassiveSkill(kViewSkill, 1);
    EXPECT_FLOAT_EQ(Virtual("followVirtualCamera")->Lens().orthographicSize, 20.0f);
    EXPECT_EQ(sizes, std::vector<float>{20.0f});
    OwnFleet()->RemoveSkillBuff(113, 20, 0);
    // The default row of map 5 (size 8) again.
    EXPECT_FLOAT_EQ(Virtual("followVirtualCamera")->Lens().orthographicSize, 8.0f);
}

TEST_F(ClientGalaxyAnswersTest, ABattleStartEndsTheRunningSunDeclaration) {
    GalaxyPlayerManager::Instance().startDeclareBattle = true;
    AirShipBattleMgr::Instance().CurBattleField().InitBattle(nullptr);
    EXPECT_EQ(Sent<pb::C2SStopDeclareBattleSun>(), 1);
    EXPECT_FALSE(GalaxyPlayerManager::Instance().startDeclareBattle);
    AirShipBattleMgr::Instance().CurBattleField().InitBattle(nullptr);
    EXPECT_EQ(Sent<pb::C2SStopDeclareBattleSun>(), 1);
}

TEST_F(ClientGalaxyAnswersTest, AServerPlacedUnionPortRefreshesTheUnionPortScreens) {
    Load<CSV::CSVUnionGalaxyPortConfig>("{ [21] = Row{ ID = 21, Radius = 6, ModelPath = 'union.prefab' } }");
    EnterGalaxy5();
    int refreshes = 0;
    engine::Delegate<void()> counted([&refreshes] { ++refreshes; });
    GameEventCenter::Instance().RegisterEvent(GameEventID::RefreshGensGalaxyPort, counted);
    IBattleServerHandlers* handlers = BattleServerStub::GalaxyHandlers();
    ASSERT_NE(handlers, nullptr);
    pb::S2CLocateGensGalaxyPort located;
    located.MutablePortInfo().SetSrlId(31);
    located.MutablePortInfo().SetGensPortId(21);
    handlers->OnS2CLocateGensGalaxyPort(located);
    pb::S2CStarPortGensChange placed;
    placed.SetChange(2);
    placed.MutableInfo().SetSrlId(32);
    placed.MutableInfo().SetGensPortId(21);
    handlers->OnS2CStarPortGensChange(placed);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::RefreshGensGalaxyPort, counted);
    EXPECT_EQ(refreshes, 2);
    EXPECT_NE(Room().GensPorts->Get(31), nullptr);
    EXPECT_NE(Room().GensPorts->Get(32), nullptr);
}

TEST_F(ClientGalaxyAnswersTest, TheUniverseMapTakesTheRoomsPlaceOnlyOnceItsPanelIsOpen) {
    Load<CSV::CSVMapConfig>(
        "{ [5] = Row{ MapID = 5, FieldRange = '-10#-10;10#10', HardCapRange = '-20#-20;20#20', "
        "CameraMotionTime = 500, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3 },"
        "  [10000] = Row{ MapID = 10000, FieldRange = '-100#-100;100#100', HardCapRange = '-200#-200;200#200', "
        "CameraMotionTime = 500, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3 } }");
    EnterGalaxy5();
    auto owned = std::make_unique<HeldPanelAssets>();
    HeldPanelAssets* assets = owned.get();
    AssetsManager::Instance().SetLoader(std::move(owned));
    Manager().ReqExitRoom2Universal();
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Frame(0.02f);
    ASSERT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::Universe);
    ASSERT_EQ(assets->held.size(), 1u) << "the universe panel is being opened";
    EXPECT_NE(Eye().x, 30.0f) << "the room's galaxy is not looked at before the panel is open";
    assets->held.front().TrySetResult(engine::Ref<engine::Object>());
    for (int frame = 0; frame < 2; ++frame) engine::Engine::Frame(0.02f);
    EXPECT_FLOAT_EQ(Eye().x, 30.0f);
    EXPECT_FLOAT_EQ(Eye().y, 40.0f);
}

TEST_F(ClientGalaxyAnswersTest, TheInformationPopReadsTheSceneBuffInForce) {
    Load<CSV::CSVGalaxyBuffConfig>("{ [3] = Row{ ID = 3, ShowTips = 1, Des = 77, BuffType = 2 } }");
    EnterGalaxy5();
    Manager().SetGalaxyBuff(3);
    ASSERT_NE(Manager().GalaxyBuffConfig(), nullptr);
    const CSV::CSVGalaxyBuffConfig::Ptr shown = UniverseScreensServices::World().GalaxyBuffConfig();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->iID, 3);
}

}  // namespace
}  // namespace game::testing
