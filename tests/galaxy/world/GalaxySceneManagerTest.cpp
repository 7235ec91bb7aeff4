// The galaxy scene manager's switches: the kind set before the load, the order of the
// notices, a disposal during the load, the end-of-sun notice, the blocked universe panel
// and the clear with a room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVStellarWarfareConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "platform/engine/Engine.h"
#include "tests/battle/view/CameraSceneFixture.h"
#include "tests/battle/view/HeldAssets.h"

namespace game::testing {
namespace {

// Everything the manager tells the mode, the screens and Lua, in one list.
class Calls final : public IGalaxySceneMode, public IGalaxySceneScreens {
public:
    void OnEnterGalaxyScene() override { log.push_back("OnEnterGalaxyScene"); }
    void OnEnterUniverseScene() override { log.push_back("OnEnterUniverseScene"); }
    bool HasRoom() override { return hasRoom; }
    // The flag is written into the entry, so a test can tell an exit with the break effect from
    // one without.
    void ExitRoom(bool breakEffect) override { log.push_back(breakEffect ? "ExitRoom(true)" : "ExitRoom(false)"); }
    void LockRoomCamera(bool, float) override {}
    bool GetIsCanShow() override { return canShow; }
    void CloseUniverseView() override { log.push_back("CloseUniverseView"); }
    // The coroutine finishes without waiting, so opening the panel adds no frame to a switch.
    tasks::Task<> OpenUniverseView(const std::string& path) override {
        log.push_back("OpenUniverseView " + path);
        co_return;
    }

    std::vector<std::string> log;
    bool hasRoom = false;
    bool canShow = true;
};

// One recorder plays the mode and the screens, and the Lua hooks and the completed event write
// into the same list. That lets the tests compare the order of notices across all of them and not
// just their presence.
class GalaxySceneManagerTest : public CameraSceneTest {
protected:
    void SetUp() override {
        CameraSceneTest::SetUp();
        InstallGalaxySceneCtrls();
        GalaxySceneManager::InstallMode(&calls);
        GalaxySceneManager::InstallScreens(&calls);
        // Both ways in lead to map 5: galaxy 7 directly, and sun 40 through fight 3. Map 10000 is
        // there for the universe.
        Load<CSV::CSVMapConfig>("{ [5] = Row{ MapID = 5 }, [10000] = Row{ MapID = 10000 } }");
        Load<CSV::CSVGalaxyConfig>("{ [7] = Row{ GalaxyID = 7, MapID = 5 } }");
        Load<CSV::CSVGalaxySunConfig>("{ [40] = Row{ StarID = 40, StarFightID = 3 } }");
        Load<CSV::CSVStellarWarfareConfig>("{ [3] = Row{ Id = 3, MapID = 5 } }");
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.openGalaxyMainPanel = [this](const std::string& kind) {
            calls.log.push_back("OpenGalaxyMainPanel " + kind);
        };
        lua.closeGalaxyMainPanel = [this] { calls.log.push_back("CloseGalaxyMainPanel"); };
        lua.endSunInfo = [this] { calls.log.push_back("EndSunInfo"); };
        // Kept as a member because TearDown needs the same delegate to unregister it.
        completed = engine::Delegate<void(int32_t)>(
            [this](int32_t galaxyId) { calls.log.push_back("SwitchGalaxyCompleted " + std::to_string(galaxyId)); });
        GameEventCenter::Instance().RegisterEvent(GameEventID::SwitchGalaxyCompleted, completed);
    }
    void TearDown() override {
        // The manager is a singleton, so a scene left open would reach the next test. It is
        // disposed first, while the mode, the screens and the Lua hooks can still be called.
        Scenes().DisposeBattle();
        GameEventCenter::Instance().UnRegisterEvent(GameEventID::SwitchGalaxyCompleted, completed);
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.openGalaxyMainPanel = nullptr;
        lua.closeGalaxyMainPanel = nullptr;
        lua.endSunInfo = nullptr;
        // The watched sun also lives in a singleton, and a later stellar switch would read it.
        GalaxyPlayerManager::Instance().galaxySunInfo = nullptr;
        GalaxySceneManager::InstallMode(nullptr);
        GalaxySceneManager::InstallScreens(nullptr);
        BattleFieldRender::InstallGalaxySceneCtrls(nullptr);
        CameraSceneTest::TearDown();
    }

    static GalaxySceneManager& Scenes() { return GalaxySceneManager::Instance(); }
    // A switch goes on over several frames; three are enough for it to pass its waits when the
    // assets arrive at once.
    static void Frames() {
        for (int i = 0; i < 3; ++i) engine::Engine::Frame(0.02f);
    }

    Calls calls;
    engine::Delegate<void(int32_t)> completed;
};

TEST_F(GalaxySceneManagerTest, AGalaxySwitchSetsItsKindFirstThenEntersNotifiesAndOpensTheMainPanel) {
    Scenes().SwitchGalaxyScene(7);
    // Checked before any frame has run: the kind is already set when the switch call returns,
    // while the camera and the render are looked at after the frames.
    EXPECT_EQ(Scenes().SceneType(), EGalaxySceneType::Galaxy);
    Frames();
    ASSERT_NE(Scenes().CameraCtrl(), nullptr);
    ASSERT_NE(Scenes().GetBattleFieldRender(), nullptr);
    EXPECT_EQ(Scenes().GetBattleFieldRender()->SceneMapID(), 5);
    // The mode hears of the entry before the completed event goes out, and the main panel opens
    // last, when the scene is ready.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"CloseUniverseView", "OnEnterGalaxyScene", "SwitchGalaxyCompleted 7",
                                                   "OpenGalaxyMainPanel galaxy"}));

    calls.log.clear();
    Scenes().DisposeBattle();
    EXPECT_EQ(Scenes().SceneType(), EGalaxySceneType::None);
    EXPECT_EQ(Scenes().CameraCtrl(), nullptr);
    EXPECT_EQ(Scenes().GetBattleFieldRender(), nullptr);
    EXPECT_EQ(calls.log, std::vector<std::string>{"CloseGalaxyMainPanel"});
    // Nothing shown: no Lua call at all.
    calls.log.clear();
    Scenes().DisposeBattle();
    EXPECT_TRUE(calls.log.empty());
}

TEST_F(GalaxySceneManagerTest, ADisposalDuringTheLoadEndsThatSwitchQuietlyAndTheNextOneCompletes) {
    // With this loader the switch stops at the scene root, which leaves a gap to dispose in.
    auto held = std::make_unique<HeldAssets>();
    HeldAssets* assets = held.get();
    AssetsManager::Instance().SetLoader(std::move(held));
    Scenes().SwitchGalaxyScene(7);
    ASSERT_TRUE(assets->IsPending(SceneCtrlBase::SCENE_ROOT_PATH));
    Scenes().DisposeBattle();
    // The root arrives after the disposal. The resumed switch must not build a camera or a render,
    // nor send any notice.
    assets->Complete(SceneCtrlBase::SCENE_ROOT_PATH);
    Frames();
    EXPECT_EQ(Scenes().CameraCtrl(), nullptr);
    EXPECT_EQ(Scenes().GetBattleFieldRender(), nullptr);
    // The close is sent although no panel was opened. CloseUniverseView is missing too, so a
    // switch gets to it only after the scene has loaded.
    EXPECT_EQ(calls.log, std::vector<std::string>{"CloseGalaxyMainPanel"});

    calls.log.clear();
    // The root delivered late is still in the scene; removing it makes the next switch load its
    // own.
    engine::Object::DestroyImmediate(SceneCtrlBase::GetSceneGo());
    // The held loader is replaced here, so the assets pointer is not to be used beyond this line.
    AssetsManager::Instance().SetLoader(std::make_unique<SceneAssets>());
    Scenes().SwitchGalaxyScene(7);
    Frames();
    EXPECT_NE(Scenes().CameraCtrl(), nullptr);
    ASSERT_FALSE(calls.log.empty());
    EXPECT_EQ(calls.log.back(), "OpenGalaxyMainPanel galaxy");
}

TEST_F(GalaxySceneManagerTest, AStellarSwitchShowsTheEndOfAWatchedSunOnlyWhenItsFightEnded) {
    // A state of -1 stands for no watched sun at all and leaves the pointer null. Of the states
    // tried, 0 and 1 give no end notice, 2 and 3 do.
    for (const auto& [sunState, ends] :
         std::vector<std::pair<int32_t, bool>>{{-1, false}, {0, false}, {1, false}, {2, true}, {3, true}}) {
        SCOPED_TRACE(sunState);
        calls.log.clear();
        std::shared_ptr<pb::ProtoSunInfo> sun;
        if (sunState >= 0) {
            sun = std::make_shared<pb::ProtoSunInfo>();
            sun->SetState(sunState);
        }
        // Set before the switch, which reads the watched sun on its way.
        GalaxyPlayerManager::Instance().galaxySunInfo = sun;
        Scenes().SwitchStellarScene(40);
        EXPECT_EQ(Scenes().SceneType(), EGalaxySceneType::StellarWarfare);
        Frames();
        std::vector<std::string> expected{"CloseUniverseView", "OnEnterGalaxyScene", "OpenGalaxyMainPanel stellar"};
        // The end notice follows the opening of the main panel. No SwitchGalaxyCompleted appears
        // in this list, as that notice belongs to a galaxy switch.
        if (ends) expected.push_back("EndSunInfo");
        EXPECT_EQ(calls.log, expected);
        // Each round starts with nothing shown; the close this sends is wiped by the clear at the
        // top of the loop.
        Scenes().DisposeBattle();
    }
}

TEST_F(GalaxySceneManagerTest, TheUniverseOpensItsPanelUnlessBlockedAndAlwaysTellsTheMode) {
    Scenes().SwitchUniverseScene();
    Frames();
    EXPECT_EQ(calls.log, (std::vector<std::string>{"CloseGalaxyMainPanel",
                                                   "OpenUniverseView UI/Prefabs/galaxy/universe_panel.prefab",
                                                   "OnEnterUniverseScene"}));
    EXPECT_NE(Scenes().CameraCtrl(), nullptr);
    Scenes().DisposeBattle();

    calls.log.clear();
    calls.canShow = false;
    Scenes().SwitchUniverseScene();
    Frames();
    // A blocked panel also leaves the galaxy main panel alone: neither its close nor the universe
    // view's open is recorded, but the mode is still told.
    EXPECT_EQ(calls.log, std::vector<std::string>{"OnEnterUniverseScene"});
}

TEST_F(GalaxySceneManagerTest, TheFactionChoiceIsAUniverseSceneWithoutTheGalaxyCamera) {
    // This switch returns its task, so the test can read Result() and see a failure directly.
    tasks::Task<> start = Scenes().Switch2SelectGalaxyFactionsScene();
    Frames();
    ASSERT_TRUE(start.IsCompleted());
    start.Result();
    // The kind alone does not tell the faction choice from the plain universe; which of the two
    // camera controllers exists does.
    EXPECT_EQ(Scenes().SceneType(), EGalaxySceneType::Universe);
    EXPECT_EQ(Scenes().CameraCtrl(), nullptr);
    EXPECT_NE(Scenes().GalaxySelectFactionsCameraCtrl(), nullptr);
}

TEST_F(GalaxySceneManagerTest, ClearDisposesThenExitsACurrentRoomWithTheBreakEffect) {
    Scenes().SwitchGalaxyScene(7);
    Frames();
    calls.log.clear();
    calls.hasRoom = true;
    Scenes().Clear();
    // The scene goes before the room, so the panel is closed by the time the room exits.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"CloseGalaxyMainPanel", "ExitRoom(true)"}));

    calls.log.clear();
    calls.hasRoom = false;
    // The scene is already disposed and there is no room, so a repeated clear tells nobody
    // anything.
    Scenes().Clear();
    EXPECT_TRUE(calls.log.empty());
}

}  // namespace
}  // namespace game::testing
