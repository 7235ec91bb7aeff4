// The view root of a battle with its scene controllers: loads that the tests complete,
// cancellation in the middle of them, the shared scene root and the music of each battle
// type.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/view/BattleFieldRender.h"
#include "battle/view/SceneCtrlBase.h"
#include "core/util/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Cancellation.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/view/BattleFieldRenderFixture.h"
#include "tests/battle/view/HeldAssets.h"

namespace game::testing {
namespace {

// The start is suspended on the shared root when it is cancelled and its render disposed.
// Completing the load afterwards resumes it, and it must then stop by itself: no centres, no
// request for the background, no music. The root belongs to all renders, so it stays.
TEST_F(BattleFieldRenderTest, AStartCancelledWhileTheSceneLoadsLeavesNoCentresAndKeepsTheSharedRoot) {
    BattleFieldRender render;
    tasks::CancellationTokenSource cancel;
    tasks::Task<> start = render.Init(EBattleType::PVE, 200, 0, cancel.Token());
    ASSERT_TRUE(assets->IsPending(ROOT));
    // An update may arrive while the scene is still loading, when there is no scene controller
    // yet.
    render.Update(120);
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    cancel.Cancel();
    render.DisposeBattle();
    assets->Complete(ROOT);
    engine::Engine::Frame(0.02f);
    ASSERT_TRUE(start.IsCompleted());
    // A failure held by the task would be thrown here, so this line checks that a cancelled start
    // ends quietly.
    start.Result();
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    EXPECT_EQ(render.GetEntityCtrlCenter(), nullptr);
    EXPECT_EQ(render.GetFlyWordCtrlCenter(), nullptr);
    EXPECT_EQ(render.GetEntityBarCtrlCenter(), nullptr);
    EXPECT_EQ(render.GetEntityClickEventCenter(), nullptr);
    EXPECT_FALSE(assets->IsPending("Bg5"));
    EXPECT_TRUE(sound.music.empty());
    ASSERT_NE(SceneCtrlBase::GetSceneGo(), nullptr);

    // The next start loads its background only, under the root that stayed.
    BattleFieldRender next;
    tasks::Task<> second = next.Init(EBattleType::PVE, 200, 0, tasks::CancellationToken::None());
    EXPECT_FALSE(assets->IsPending(ROOT));
    assets->Complete("Bg5");
    engine::Engine::Frame(0.02f);
    ASSERT_TRUE(second.IsCompleted());
    second.Result();
    // Still the single request of the cancelled start: the second one found the root in place.
    EXPECT_EQ(assets->Requests(ROOT), 1);
    ASSERT_NE(next.GetSceneCtrl(), nullptr);
    EXPECT_EQ(next.SceneMapID(), 5);
    ASSERT_NE(next.GetSceneCtrl()->GetScenrGoBg(), nullptr);
    EXPECT_EQ(next.GetSceneCtrl()->GetScenrGoBg()->transform()->parent(), SceneCtrlBase::GetSceneGo()->transform());
    EXPECT_NE(next.GetEntityCtrlCenter(), nullptr);
    EXPECT_NE(next.GetEntityClickEventCenter(), nullptr);

    engine::GameObject* background = next.GetSceneCtrl()->GetScenrGoBg();
    // The Ref turns false once its object is destroyed, which the raw pointer could not show. The
    // frame after the disposal gives the engine time to carry out the destruction.
    const engine::Ref<engine::GameObject> backgroundRef(background);
    next.DisposeBattle();
    engine::Engine::Frame(0.02f);
    EXPECT_FALSE(backgroundRef);
    EXPECT_EQ(next.GetSceneCtrl(), nullptr);
    EXPECT_EQ(next.GetEntityCtrlCenter(), nullptr);
    EXPECT_NE(SceneCtrlBase::GetSceneGo(), nullptr);
}

// Without a scene controller there is nothing to wait for, so the start is complete without any
// load being finished or any frame run. The four centres do not depend on the scene and are made
// all the same.
TEST_F(BattleFieldRenderTest, AnUnknownTypeIsLoggedByNameAndStillGetsItsCentres) {
    BattleFieldRender render;
    tasks::Task<> start = render.Init(EBattleType::None, 200, 0, tasks::CancellationToken::None());
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(AnyContains(log->Errors(), "没有处理的类型!!! 请检查!!!  battleType  None"));
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    EXPECT_EQ(render.SceneMapID(), std::nullopt);
    EXPECT_NE(render.GetEntityCtrlCenter(), nullptr);
    EXPECT_NE(render.GetFlyWordCtrlCenter(), nullptr);
    EXPECT_NE(render.GetEntityBarCtrlCenter(), nullptr);
    EXPECT_NE(render.GetEntityClickEventCenter(), nullptr);
    render.DisposeBattle();
    log->Reset();
}

// No row has level 999. The lookup fails before any load, but the exception stays in the task and
// comes out at Result(), not at Init().
TEST_F(BattleFieldRenderTest, AMissingLevelFailsTheStartWithoutCentres) {
    BattleFieldRender render;
    tasks::Task<> start = render.Init(EBattleType::PVE, 999, 0, tasks::CancellationToken::None());
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_THROW(start.Result(), KeyNotFoundException);
    EXPECT_EQ(render.GetEntityCtrlCenter(), nullptr);
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
}

// Level 300 leads to free battle 9 and from there to room 6, so the map is 6 and not the level's
// own room 5. Map 6 has no background, which is why completing the root is enough.
TEST_F(BattleFieldRenderTest, FreedomTakesTheLevelsFreeBattleAndPlaysItsMusicEvenWhenCancelled) {
    {
        BattleFieldRender render;
        tasks::Task<> start = render.Init(EBattleType::Freedom, 300, 0, tasks::CancellationToken::None());
        assets->Complete(ROOT);
        engine::Engine::Frame(0.02f);
        ASSERT_TRUE(start.IsCompleted());
        EXPECT_EQ(render.SceneMapID(), 6);
        EXPECT_EQ(sound.music, std::vector<int32_t>{80}) << "barrier type 3: the level's music, not the map's";
        render.DisposeBattle();
    }
    sound.music.clear();
    // With the root gone the second start has to load it again, which gives the cancellation a
    // load to fall into.
    engine::Object::DestroyImmediate(SceneCtrlBase::GetSceneGo());
    BattleFieldRender render;
    tasks::CancellationTokenSource cancel;
    tasks::Task<> start = render.Init(EBattleType::Freedom, 300, 0, cancel.Token());
    cancel.Cancel();
    assets->Complete(ROOT);
    engine::Engine::Frame(0.02f);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    // Unlike the cancelled PVE start, which plays nothing, Freedom still plays the level's music
    // once.
    EXPECT_EQ(sound.music, std::vector<int32_t>{80});
}

// Both levels use map 5. Level 200 plays the map's 50 and then its own 70; level 100 has the same
// two numbers in its rows but stays silent because of its barrier type 4.
TEST_F(BattleFieldRenderTest, AChapterPlaysTheMapsMusicThenTheLevelsAndABarrierOfTypeFourNone) {
    RenderFactory renders{world};
    Battle().SetBattleFieldFactory(&renders);
    const struct {
        int32_t level;
        std::vector<int32_t> music;
    } cases[] = {{200, {50, 70}}, {100, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        sound.music.clear();
        auto data = std::make_shared<BattleData>();
        data->DungeonID = c.level;
        Battle().InitPVEBattle(data);
        // Only the first pass has to load the root; it outlives the battle, so the second pass
        // waits for the background alone.
        if (assets->IsPending(ROOT)) assets->Complete(ROOT);
        assets->Complete("Bg5");
        engine::Engine::Frame(0.02f);
        EXPECT_EQ(sound.music, c.music);
        ASSERT_NE(BattleFieldRender::Current(), nullptr);
        EXPECT_NE(BattleFieldRender::Current()->GetEntityCtrlCenter(), nullptr);
        Battle().DisposeBattle(false);
    }
    // `renders` is a local object, so the battle must get the fixture's factory back before the
    // test returns.
    Battle().SetBattleFieldFactory(&factory);
}

}  // namespace
}  // namespace game::testing
