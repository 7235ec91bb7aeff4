// The frame step, the logic step, fast-forward and the random seeds of the battle kinds.

#include <gmock/gmock.h>

#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/manager/BattleManagerFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Collects the duration posted by each logic step. The tests count steps in two ways: durPosts
// includes the step that opens the battle phase, while the mode's own count starts after it, so
// the two differ by one in a normal run.
class BattleFieldStepTest : public BattleManagerTest {
protected:
    void SetUp() override {
        BattleManagerTest::SetUp();
        GameEventCenter::Instance().RegisterEvent(
            GameEventID::UpdateBattleDurTime,
            engine::Delegate<void(int32_t)>([this](int32_t ms) { durPosts.push_back(ms); }));
    }

    void StartPvp(bool galaxy = false) {
        mgr->InitPVPBattle(Data(22222), 9, EBattleType::PVP, EPVPBattleType::PVP, galaxy);
    }

    std::vector<int32_t> durPosts;
};

TEST_F(BattleFieldStepTest, FrameTimeBecomesWholeStepsWithTheRemainderCarried) {
    StartPvp();
    // 250 ms holds two steps of 120 ms and leaves 10 ms over.
    Frames(1, 0.25f);
    // Two steps: the first only opens the battle phase.
    EXPECT_THAT(durPosts, ElementsAre(0, 120));
    EXPECT_EQ(mgr->GetBattleDurTime(), 120);
    EXPECT_TRUE(mgr->GetIsBattleing());
    // 260 ms gives two more steps, posting 240 and 360. Of the four steps so far the mode saw
    // three, as the opening one does not reach it.
    Frames(1, 0.25f);  // 10 carried + 250
    EXPECT_THAT(durPosts, ElementsAre(0, 120, 240, 360));
    EXPECT_EQ(LastMode()->steps, 3);
}

TEST_F(BattleFieldStepTest, FrameDeltaIsFlooredToWholeMilliseconds) {
    StartPvp();
    Frames(7, 0.0167f);  // 16 ms each: 112, no step yet
    EXPECT_TRUE(durPosts.empty());
    // The eighth frame brings the sum to 128 ms, enough for one step.
    Frames(1, 0.0167f);
    EXPECT_EQ(durPosts.size(), 1u);
}

TEST_F(BattleFieldStepTest, SpeedFactorScalesTheFeed) {
    StartPvp();
    // The argument is an index into the speed list, not the factor itself.
    mgr->ChangeTimeScale(3);  // factor 4
    // 120 ms times 4 is 480 ms, or four steps; the first opens the phase and the other three add
    // 360 ms.
    Frames(1, 0.12f);
    EXPECT_EQ(durPosts.size(), 4u);
    EXPECT_EQ(mgr->GetBattleDurTime(), 360);
}

TEST_F(BattleFieldStepTest, PausedBattleStillPostsButRunsNoLogic) {
    // A first entry above 0 is needed here: with a factor of 0 the paused frames would feed no
    // time and nothing would be posted.
    SetSpeedList("0.5;1;2");
    StartPvp();
    Frames(1, 0.12f);  // opens the battle phase
    mgr->PauseBattle();
    Frames(2, 0.24f);  // 120 ms at factor 0.5 per frame
    // One post from the opening step and one from each paused frame, all 0 because the battle time
    // stands still.
    EXPECT_THAT(durPosts, ElementsAre(0, 0, 0));
    EXPECT_EQ(LastMode()->steps, 0);
}

TEST_F(BattleFieldStepTest, FastForwardRuns399StepsThenFourHundredPerFrameUntilTheResultPauses) {
    StartPvp();
    // The opening step is spent here, so that each fast-forward step below counts in the mode.
    Frames(1, 0.12f);
    world.pauseAtStep = 1000;
    mgr->PauseBattle();
    mgr->SkipBattle();  // resumes first
    EXPECT_EQ(mgr->TimeScaleNum(), 1);
    EXPECT_TRUE(mgr->IsSkipping());
    // These steps run inside SkipBattle itself, before any further frame.
    EXPECT_EQ(LastMode()->steps, 399);
    EXPECT_THAT(world.journal, ::testing::Contains("bridge off"));
    // A frame of zero length feeds no time, so the steps it adds come from fast-forward alone.
    Frames(1, 0.0f);
    EXPECT_EQ(LastMode()->steps, 799);
    Frames(1, 0.0f);  // 201 more steps reach the result, which pauses
    EXPECT_EQ(LastMode()->steps, 1000);
    EXPECT_FALSE(mgr->IsSkipping());
    Frames(3, 0.0f);
    EXPECT_EQ(LastMode()->steps, 1000);
}

TEST_F(BattleFieldStepTest, FastForwardLogsAFailingStepAndGoesOn) {
    StartPvp();
    Frames(1, 0.12f);
    // The fake mode counts a step before it throws, and throws only when the count equals 5. So
    // the failure happens once, step 6 follows, and the pause at 10 ends the skip within its first
    // batch.
    world.throwAtStep = 5;
    world.pauseAtStep = 10;
    mgr->SkipBattle();
    EXPECT_EQ(LastMode()->steps, 10);
    EXPECT_EQ(log->Messages(engine::LogType::Exception).size(), 1u);
}

TEST_F(BattleFieldStepTest, FastForwardOfADisposedBattleStopsInsteadOfSteppingTheNextOne) {
    StartPvp();
    Frames(1, 0.12f);
    mgr->SkipBattle();
    mgr->DisposeBattle(false);
    StartPvp();
    Frames(1, 0.12f);
    Frames(1, 0.12f);
    // The second battle's first frame opens its phase and the second runs one step. A skip left
    // over from the first battle would add hundreds more.
    EXPECT_EQ(LastMode()->steps, 1);
    EXPECT_FALSE(mgr->IsSkipping());
}

TEST_F(BattleFieldStepTest, SkipDoesNothingInAChapter) {
    mgr->InitPVEBattle(Data(CHAPTER));
    Frames(1, 0.12f);
    mgr->SkipBattle();
    EXPECT_FALSE(mgr->IsSkipping());
    // The frame above has already opened the battle phase, so any fast-forward step would show in
    // this count.
    EXPECT_EQ(LastMode()->steps, 0);
}

TEST_F(BattleFieldStepTest, FastFightRunsOneExtraStepInItsFirstFrameAndTwoInEveryLaterOne) {
    engine::PlayerPrefs::SetInt("AirShip_TimeScale", 1);
    mgr->InitGalaxyEnemyBattle(Data(22222));
    // The routine's first step opens the battle phase.
    EXPECT_EQ(LastMode()->steps, 0);
    EXPECT_TRUE(mgr->IsSkipping());
    EXPECT_THAT(world.screens, ElementsAre("fightfast/fightFastMain"));
    Frames(1, 0.12f);  // one frame step, then two routine steps
    EXPECT_EQ(LastMode()->steps, 3);
    // The frame's own step is the fourth and the routine's first is the fifth, which pauses; the
    // routine's second step no longer runs.
    world.pauseAtStep = 5;
    Frames(1, 0.12f);
    EXPECT_EQ(LastMode()->steps, 5);
    EXPECT_FALSE(mgr->IsSkipping());
}

// One way of starting a battle, and whether its first draw must be the one that follows seed 4999.
struct SeedCase {
    const char* kind;
    std::function<void(AirShipBattleMgr&, std::shared_ptr<BattleData>)> start;
    bool reseeds;
};

TEST_F(BattleFieldStepTest, DuelKindsReseedTheStreamAndTheOthersContinueIt) {
    RandomUtils::Init(4999);
    const float seededDraw = RandomUtils::Random01();
    const std::vector<SeedCase> cases = {
        {"PVE", [](AirShipBattleMgr& m, auto d) { m.InitPVEBattle(d); }, false},
        {"freedom", [](AirShipBattleMgr& m, auto d) { m.InitFreedomBattle(d, false, EFreedomSubType::Normal); }, false},
        {"PVP",
         [](AirShipBattleMgr& m, auto d) { m.InitPVPBattle(d, 1, EBattleType::PVP, EPVPBattleType::PVP, false); },
         true},
        {"galaxy PVP",
         [](AirShipBattleMgr& m, auto d) { m.InitPVPBattle(d, 1, EBattleType::PVP, EPVPBattleType::Friend, true); },
         true},
        {"galaxy fast", [](AirShipBattleMgr& m, auto d) { m.InitGalaxyEnemyBattle(d); }, true},
        {"multi-person", [](AirShipBattleMgr& m, auto d) { m.InitMultiPersonBattle(d, EFreedomSubType::MultiPlayer); },
         true},
    };
    for (const SeedCase& c : cases) {
        SCOPED_TRACE(c.kind);
        mgr->DisposeBattle(false);
        // A different seed before each start tells the two cases apart: a kind that reseeds draws
        // seededDraw, while one that continues the stream draws the first value after 777.
        RandomUtils::Init(777);
        c.start(*mgr, Data(CHAPTER));
        world.pauseAtStep = 0;
        // Two steps are needed at least, since the first opens the phase without a draw.
        Frames(1, 0.24f);
        // Must be an ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(LastMode()->draws.empty());
        EXPECT_EQ(LastMode()->draws.front() == seededDraw, c.reseeds);
    }
}

// No seed is set between the runs: a PVP battle reseeds the stream itself. The uneven frame
// lengths also make the carried remainder matter, so one left over from the first run could shift
// the second.
TEST_F(BattleFieldStepTest, TheSameBattleTwiceGivesTheSameStepsAndDraws) {
    const std::vector<float> frames = {0.016f, 0.25f, 0.0333f, 0.5f, 0.1f, 0.3f, 0.07f, 0.2f};
    auto run = [&] {
        mgr->InitPVPBattle(Data(22222), 1, EBattleType::PVP, EPVPBattleType::PVP, false);
        mgr->ChangeTimeScale(2);
        for (float frame : frames) Frames(1, frame);
        // A copy taken before disposal, so the result does not depend on what disposing the battle
        // does to the record.
        ModeRecord record = *LastMode();
        mgr->DisposeBattle(false);
        return record;
    };
    const ModeRecord first = run();
    const ModeRecord second = run();
    // Without this, two runs that never stepped would pass as equal.
    EXPECT_GT(first.steps, 0);
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_EQ(first.draws, second.draws);
}

}  // namespace
}  // namespace game::testing
