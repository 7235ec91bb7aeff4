// The sample chapter battle in this process on the logic alone, on the client's own
// wiring: the player wins it by the level's rules, it is reported once, and plays the same
// way from the same reply; a reply for a level without its design row starts nothing and
// reports nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/FrameDriver.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IBattleGuideActions.h"
#include "battle/units/MonsterLogic.h"
#include "network/LogicServerStub.h"
#include "platform/engine/Engine.h"
#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/app/ChapterRoadFixture.h"

namespace game::testing {
namespace {

TEST_F(ChapterRoad, TheSampleChapterIsWonByItsRulesAndReportedOnce) {
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(), kMaxFrames, false);
    ASSERT_TRUE(outcome.started);
    ASSERT_EQ(outcome.results.size(), 1u) << "after " << outcome.steps << " steps";
    const pb::C2SNotifyBattleResult& result = outcome.results.front();
    EXPECT_EQ(result.chapterId(), road::kSampleChapter);
    EXPECT_TRUE(result.result());
    EXPECT_EQ(result.stickTime(), outcome.battleMs);
    EXPECT_EQ(outcome.battleMs, outcome.steps * 120);
    // The frame driver runs every frame of the battle on virtual time but the one that
    // sent the result, which paused it.
    EXPECT_EQ(outcome.framesOnVirtualTime, outcome.battleFrames - 1);
    EXPECT_FALSE(app::BattleStepsOnVirtualTime());
    // Every turret, plane and monster skill was made at the level the battle asks for.
    EXPECT_FALSE(Logged("is not made"));
    EXPECT_EQ(result.round(), 3);
    EXPECT_TRUE(Logged(std::string("battle result: chapter 101 ") + (result.result() ? "victory" : "defeat") +
                       " after " + std::to_string(outcome.steps) + " steps, " + std::to_string(outcome.battleMs) +
                       " ms of battle time"));
}

TEST_F(ChapterRoad, ResultNoticesThatWereNeverAskedForLeaveTheBattleToPlayAndReportOnce) {
    pb::S2CNotifyBattleResult unasked;
    unasked.SetChapterId(road::kSampleChapter);
    unasked.SetResult(true);
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(), kMaxFrames, false, false, [&unasked] {
        LogicServerStub::BattleHandlers()->BattleResult(&unasked);
    });
    ASSERT_TRUE(outcome.started);
    ASSERT_EQ(outcome.results.size(), 1u) << "after " << outcome.steps << " steps";
    EXPECT_TRUE(outcome.results.front().result());
    EXPECT_GT(outcome.steps, 10);
    EXPECT_TRUE(Logged("never asked for and is ignored"));
}

TEST_F(ChapterRoad, TheSameReplyPlaysTheSameBattleStepForStep) {
    const road::ChapterOutcome first = run.Play(road::SampleReply(), kMaxFrames, true);
    const road::ChapterOutcome second = run.Play(road::SampleReply(), kMaxFrames, true);
    ASSERT_TRUE(first.started);
    ASSERT_FALSE(first.digests.empty());
    EXPECT_EQ(battletest::FirstDifference(first.digests, second.digests), std::nullopt);
    EXPECT_EQ(first.steps, second.steps);
    ASSERT_EQ(first.results.size(), 1u);
    ASSERT_EQ(second.results.size(), 1u);
    EXPECT_EQ(protocol::Encode(first.results.front()), protocol::Encode(second.results.front()));
}

// The tutorial's wake step, through the client's own guide actions: the ships' AI takes
// over (the ship leaves its slot) and every monster stops where it is.
TEST_F(ChapterRoad, TheGuidesWakeStepSetsTheShipsGoingAndStopsTheMonsters) {
    run.Start(road::SampleReply());
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    auto monsters = [&battle] { return battle.GetFighterLogicCollection()->GetFightersByType(EFighterType::Monster); };
    for (int frame = 0; frame < kMaxFrames && (!battle.GetIsBattleing() || monsters().empty()); ++frame) {
        engine::Engine::Frame(road::kStepSeconds);
    }
    ASSERT_FALSE(monsters().empty());
    IBattleGuideActions* actions = BattleGuideMgr::Instance().Actions();
    ASSERT_NE(actions, nullptr);
    IFighter* ship = battle.GetFighterLogicCollection()->GetAirShips().front();
    const engine::Vector2 slot = ship->Pos();
    for (int frame = 0; frame < 20; ++frame) engine::Engine::Frame(road::kStepSeconds);
    ASSERT_EQ(ship->Pos(), slot) << "a chapter battle keeps its ships' AI off until the guide wakes them";

    actions->WakeShips();
    for (IFighter* fighter : monsters()) EXPECT_EQ(dynamic_cast<MonsterLogic&>(*fighter).MoveSpeed(), 0.0f);
    for (int frame = 0; frame < 20; ++frame) engine::Engine::Frame(road::kStepSeconds);
    EXPECT_NE(ship->Pos(), slot);
    // A battle still on when the client quits is disposed first.
    app::DisposeBattleBeforeQuit();
    EXPECT_FALSE(battle.GetIsBattleInit());
    engine::Engine::Frame(road::kStepSeconds);
}

TEST_F(ChapterRoad, AReplyForALevelWithoutItsRowIsRefusedAndReportsNothing) {
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(999), 200, false);
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.steps, 0);
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_TRUE(Logged("chapter 999: no level row, the battle does not start"));
}

}  // namespace
}  // namespace game::testing
