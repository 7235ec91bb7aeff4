// The galaxy-side scenes built by the view root: the map and music of each kind, a
// cancelled load, a missing row and a kind nobody makes.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewServices.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "config/tables/CSVStellarWarfareConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/util/Exceptions.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "platform/engine/Engine.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/view/HeldAssets.h"
#include "tests/battle/view/ViewBattleFixture.h"

namespace game::testing {
namespace {

class MapMusic final : public IBattleViewSound {
public:
    void PlaySound(int32_t) override {}
    tasks::Task<uint32_t> PlayLoopSound(int32_t) override { co_return 0u; }
    void StopSoundBySrl(uint32_t) override {}
    void PlayBGM(int32_t soundId) override { music.push_back(soundId); }
    std::vector<int32_t> music;
};

constexpr const char* ROOT = SceneCtrlBase::SCENE_ROOT_PATH;

class GalaxySceneCtrlsTest : public ViewBattleTest {
protected:
    void SetUp() override {
        ViewBattleTest::SetUp();
        // The manager takes ownership of the loader, so a plain pointer is kept before the move to
        // complete loads by hand.
        auto owned = std::make_unique<HeldAssets>();
        assets = owned.get();
        AssetsManager::Instance().SetLoader(std::move(owned));
        BattleViewServices::InstallSound(&mapMusic);
        InstallGalaxyBgm([this](int32_t soundId, int32_t galaxyId) { galaxyMusic.emplace_back(soundId, galaxyId); });
        InstallGalaxySceneCtrls();
        // A root left over from an earlier scene is removed, so that the first scene of a test has
        // to request its root.
        if (engine::GameObject* root = SceneCtrlBase::GetSceneGo()) engine::Object::DestroyImmediate(root);
        // Map 5 is the one row with a background. Every row names music, which makes it visible if
        // a galaxy-side scene plays it.
        Load<CSV::CSVMapConfig>(
            "{ [5] = Row{ MapID = 5, Background = 'Bg5', BgmID = 50 }, [6] = Row{ MapID = 6, BgmID = 60 },"
            "  [10000] = Row{ MapID = 10000, BgmID = 70 } }");
        Load<CSV::CSVGalaxyConfig>(
            "{ [7] = Row{ GalaxyID = 7, MapID = 5, BgmID = 33 }, [8] = Row{ GalaxyID = 8, MapID = 6, BgmID = 0 } }");
        // A stellar scene finds its map in two steps: sun 40 names fight 3, and fight 3 names map
        // 6.
        Load<CSV::CSVGalaxySunConfig>("{ [40] = Row{ StarID = 40, StarFightID = 3 } }");
        Load<CSV::CSVStellarWarfareConfig>("{ [3] = Row{ Id = 3, MapID = 6 } }");
    }
    void TearDown() override {
        // The installed hooks reach into this fixture through this and &mapMusic, so they are
        // taken out before it is destroyed.
        BattleFieldRender::InstallGalaxySceneCtrls(nullptr);
        InstallGalaxyBgm({});
        BattleViewServices::InstallSound(nullptr);
        ViewBattleTest::TearDown();
        AssetsManager::Instance().SetLoader(nullptr);
    }

    // Starts the scene and completes the root and the background loads it asks for.
    tasks::Task<> Build(BattleFieldRender& render, EGalaxySceneType kind, int32_t id) {
        // Init runs up to its first unfinished load before it returns, so the root can be pending
        // by the next line.
        tasks::Task<> start = render.Init(kind, id, tasks::CancellationToken::None());
        // Each completion is conditional: a root may already exist from the previous case, and
        // maps 6 and 10000 name no background.
        if (assets->IsPending(ROOT)) assets->Complete(ROOT);
        engine::Engine::Frame(0.02f);
        if (assets->IsPending("Bg5")) assets->Complete("Bg5");
        engine::Engine::Frame(0.02f);
        CompleteUniverseTemplates();
        // The task is handed back unchecked; the caller must read Result(), which is where a
        // failed start throws.
        return start;
    }
    // The node and link templates the universe loads after its scene.
    void CompleteUniverseTemplates() {
        // The two templates are completed in this order with a frame after each, so a second load
        // requested only after the first is still caught.
        for (const char* path : {GalaxyPoint::kModelPath, UniverseSceneCtrl::kLinePath}) {
            if (assets->IsPending(path)) assets->Complete(path);
            engine::Engine::Frame(0.02f);
        }
    }

    HeldAssets* assets = nullptr;
    MapMusic mapMusic;
    std::vector<std::pair<int32_t, int32_t>> galaxyMusic;
};

TEST_F(GalaxySceneCtrlsTest, EachKindLoadsItsMapAndOnlyAGalaxyWithMusicPlaysIt) {
    struct Case {
        EGalaxySceneType kind;
        int32_t id;
        int32_t mapId;
        std::vector<std::pair<int32_t, int32_t>> galaxyMusic;
    };
    // Galaxy 7 plays its own music 33 and not map 5's 50; galaxy 8 has BgmID 0, which means
    // silence. The universe is given a map id directly, so id and map are both 10000.
    const std::vector<Case> cases = {
        {EGalaxySceneType::Galaxy, 7, 5, {{33, 7}}},
        {EGalaxySceneType::Galaxy, 8, 6, {}},
        {EGalaxySceneType::StellarWarfare, 40, 6, {}},
        {EGalaxySceneType::Universe, 10000, 10000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The recorder belongs to the fixture and would otherwise carry the music of the case
        // before.
        galaxyMusic.clear();
        BattleFieldRender render;
        tasks::Task<> start = Build(render, c.kind, c.id);
        ASSERT_TRUE(start.IsCompleted());
        start.Result();
        EXPECT_EQ(render.SceneMapID(), c.mapId);
        EXPECT_NE(render.GetEntityCtrlCenter(), nullptr);
        EXPECT_EQ(galaxyMusic, c.galaxyMusic);
        // The map row's own music is never played by a galaxy-side scene.
        EXPECT_TRUE(mapMusic.music.empty());
        render.DisposeBattle();
    }
}

TEST_F(GalaxySceneCtrlsTest, TheUniverseHangsUnderItsRootWhichItsDisposalDestroys) {
    BattleFieldRender render;
    tasks::Task<> start = Build(render, EGalaxySceneType::Universe, 10000);
    ASSERT_TRUE(start.IsCompleted());
    auto* universe = dynamic_cast<UniverseSceneCtrl*>(render.GetSceneCtrl());
    ASSERT_NE(universe, nullptr);
    ASSERT_NE(universe->gameObject(), nullptr);
    EXPECT_EQ(universe->gameObject()->name(), "Universe");
    // The reference tests false once its object is destroyed, whereas a plain pointer would dangle
    // after the disposal.
    const engine::Ref<engine::GameObject> root(universe->gameObject());
    render.DisposeBattle();
    engine::Engine::Frame(0.02f);
    EXPECT_FALSE(root);
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
}

TEST_F(GalaxySceneCtrlsTest, ASceneCancelledWhileItLoadsKeepsNoControllerAndNoCentres) {
    BattleFieldRender render;
    tasks::CancellationTokenSource cancel;
    tasks::Task<> start = render.Init(EGalaxySceneType::Universe, 10000, cancel.Token());
    ASSERT_TRUE(assets->IsPending(ROOT));
    // The cancel falls between the request for the root and its arrival, so the start finds out
    // only when it resumes.
    cancel.Cancel();
    assets->Complete(ROOT);
    engine::Engine::Frame(0.02f);
    CompleteUniverseTemplates();
    ASSERT_TRUE(start.IsCompleted());
    // Result() does not throw here: a cancelled start ends normally and leaves the render without
    // a scene.
    start.Result();
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    EXPECT_EQ(render.GetEntityCtrlCenter(), nullptr);
}

TEST_F(GalaxySceneCtrlsTest, AMissingRowFailsTheStartAndAnUnmadeKindIsLogged) {
    // No table has a row 99. The lookup fails before anything is loaded, so the task is complete
    // at once although no asset was delivered.
    for (const auto& [kind, id] : std::vector<std::pair<EGalaxySceneType, int32_t>>{
             {EGalaxySceneType::Galaxy, 99}, {EGalaxySceneType::StellarWarfare, 99}}) {
        BattleFieldRender render;
        tasks::Task<> start = render.Init(kind, id, tasks::CancellationToken::None());
        ASSERT_TRUE(start.IsCompleted());
        EXPECT_THROW(start.Result(), KeyNotFoundException);
        EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    }

    BattleFieldRender render;
    // Unlike a missing row, a kind without a scene does not fail the task; it logs the kind's
    // number, 0, and makes no controller.
    tasks::Task<> start = render.Init(EGalaxySceneType::None, 0, tasks::CancellationToken::None());
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(AnyContains(log->Errors(), "galaxySceneType  0"));
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    render.DisposeBattle();
    // Drops the expected error from the log before the fixture is torn down.
    log->Reset();
}

}  // namespace
}  // namespace game::testing
