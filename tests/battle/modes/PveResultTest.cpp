/*
 * Plays PVE levels against fake monsters and checks when a battle ends, what result it sends and
 * how a virtual wave replays its rounds. A test starts a level with StartPve(), removes ships or
 * monsters, and lets ResultStep() run until the battle pauses. The end conditions are checked at
 * every fifth step, which is where the expected 5, 15 and 25 come from. Results are read with
 * Sent(); clearing sender->frames between two battles leaves only the new ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/units/PVEModeCtrl.h"
#include "battle/units/VirtureMonsterWaveCtrl.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVSpawnMonsterConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/registry/RegistryFakes.h"
#include "tests/battle/units/WaveBattleTest.h"

namespace game::battletest {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// The wave kit's chapter 1 with victory and defeat codes: level 9 (main line, leading to
// 10, round 201), level 10 (rounds 101 and 102) and boss level 11; levels 30 to 32 of
// chapter 3 without rounds: 30 won by killing all monsters (lost with the main ship), 31
// by killing all bosses (lost with every Defense ship), 32 of unknown codes.
inline const char* const kPveLevelRows =
    "{ [9] = Row{ BarrierID = 9, ChapterID = 1, OrderID = 1, Length = 50, BarrierType = 4, NextBarrier = 10,"
    "    PrefabLength = 10, RoundID = { 201 }, VictoryCondition = 1, DefeatCondition = 1 },"
    "  [10] = Row{ BarrierID = 10, ChapterID = 1, OrderID = 2, Length = 100, BarrierType = 4, PrefabLength = 10,"
    "    RoundID = { 101, 102 }, VictoryCondition = 1, DefeatCondition = 1 },"
    "  [11] = Row{ BarrierID = 11, ChapterID = 1, OrderID = 3, Length = 40, BarrierType = 4, IsBoss = 1,"
    "    PrefabLength = 10, RoundID = { 101 } },"
    "  [30] = Row{ BarrierID = 30, ChapterID = 3, BarrierType = 1, Length = 100, VictoryCondition = 1,"
    "    DefeatCondition = 1 },"
    "  [31] = Row{ BarrierID = 31, ChapterID = 3, BarrierType = 1, Length = 100, VictoryCondition = 2,"
    "    DefeatCondition = 2 },"
    "  [32] = Row{ BarrierID = 32, ChapterID = 3, BarrierType = 1, Length = 100, VictoryCondition = 9,"
    "    DefeatCondition = 8 } }";
// Monster 500: a boss whose death effect plays for 3000 ms.
inline const char* const kPveMonsterRows =
    "{ [400] = Row{ Id = 400, MonsterType = 1 }, [500] = Row{ Id = 500, MonsterType = 3, Effect_Die = 7,"
    "  Effect_time = 3000 } }";

class PveResultTest : public WaveBattleTest {
protected:
    void SetUp() override {
        WaveBattleTest::SetUp();
        factory.unitModes = true;
        Load<CSV::CSVLevelDataConfig>(kPveLevelRows);
        Load<CSV::CSVMonsterConfig_N>(kPveMonsterRows);
        // Captures `this`, so TearDown() must clear it before the fixture goes: the event centre
        // is shared and would otherwise call into a dead object.
        Gameplay::CSCalLuaEventCenter::Instance().act_OnLevelPercentageChanged = [this](float pct) {
            progress.push_back(pct);
        };
    }
    void TearDown() override {
        Gameplay::CSCalLuaEventCenter::Instance().act_OnLevelPercentageChanged = nullptr;
        mgr->SetVirtualWave(true, 10, true);
        WaveBattleTest::TearDown();
    }

    PVEModeCtrl& Mode() const { return dynamic_cast<PVEModeCtrl&>(*mgr->GetModelCtrl()); }
    bool Paused() const { return mgr->TimeScaleNum() == 0; }
    int32_t Steps() const { return mgr->CurBattleField().LogicFrameCount(); }
    // The step that paused the battle; 0 when none did within `steps`.
    int ResultStep(int steps) {
        // The limit counts the steps of this call alone, while the value returned counts from the
        // battle's start. After ten steps without a result the next check is at step 15, which is
        // why a second call can return 15.
        RunUntil([&] { return Paused(); }, steps);
        return Paused() ? Steps() : 0;
    }
    // The fake monsters of the battle go.
    void KillMonsters() {
        // Only the `exist` flag changes, without damage or a death event. The reference cast
        // throws if a monster is not the kit's fake one.
        for (IFighter* monster : Registry().GetFightersByType(EFighterType::Monster)) {
            dynamic_cast<testing::FakeMonster&>(*monster).exist = false;
        }
    }

    std::vector<float> progress;
};

TEST_F(PveResultTest, TheFirstCheckIsAtTheFifthStepAndDefeatWinsOverVictory) {
    StartPve(30);
    // Level 30 has no rounds, so there is no monster left to kill and the first check wins.
    EXPECT_EQ(ResultStep(10), 5);
    EXPECT_TRUE(Sent<pb::C2SNotifyBattleResult>().at(0).result());

    mgr->DisposeBattle(false);
    sender->frames.clear();
    StartPve(30);
    // Now the own main ship is gone while there are still no monsters, so both codes hold. Defeat
    // is tested first here, unlike in a free battle, where victory is.
    ShipOf(0)->SetHP(0);
    EXPECT_EQ(ResultStep(10), 5);
    const auto lost = Sent<pb::C2SNotifyBattleResult>();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_FALSE(lost[0].result());
    EXPECT_EQ(lost[0].reason(), 3);
    EXPECT_EQ(lost[0].chapterId(), 30);
    EXPECT_EQ(lost[0].completePercent(), 50);
    EXPECT_EQ(lost[0].stickTime(), 600);
    EXPECT_EQ(lost[0].mileAge(), 0);
}

TEST_F(PveResultTest, ABossDeathEffectOf3000MsDelaysTheVictory) {
    StartPve(30);
    GameEventCenter::Instance().Post(GameEventID::BossDead, 500);
    // Monster 400 is of type 1 and has no effect time, so its death must leave the 3000 ms set by
    // boss 500 alone.
    GameEventCenter::Instance().Post(GameEventID::BossDead, 400);
    EXPECT_EQ(Mode().GetResultCtrl()->BossDeadTime(), 3000);
    // Without the boss the battle is won at step 5; its effect runs out with step 25 (3000 ms).
    EXPECT_EQ(ResultStep(40), 25);
    EXPECT_TRUE(Sent<pb::C2SNotifyBattleResult>().at(0).result());
}

TEST_F(PveResultTest, MonstersStillToSpawnOrAliveHoldTheVictory) {
    StartPve(31);
    // Gives level 31 a round, so the battle started after this load has a monster to wait for.
    Load<CSV::CSVLevelDataConfig>(
        "{ [31] = Row{ BarrierID = 31, ChapterID = 3, BarrierType = 1, Length = 100, PrefabLength = 10,"
        "  RoundID = { 201 }, VictoryCondition = 2, DefeatCondition = 2 } }");
    mgr->DisposeBattle(false);
    StartPve(31);
    EXPECT_EQ(ResultStep(10), 0);
    KillMonsters();
    EXPECT_EQ(ResultStep(10), 15);
    EXPECT_EQ(Sent<pb::C2SNotifyBattleResult>().at(0).round(), 1);
}

TEST_F(PveResultTest, TheTutorialsSkipWinsWithoutReasonAndBackLosesWithReasonOneOnce) {
    StartPve(30);
    // The first flag is the result. Both events act without a step, and the second comes when the
    // battle is already decided, so only the win is sent, with reason 0. Posted alone, the same
    // second event gives a loss with reason 1.
    GameEventCenter::Instance().Post(GameEventID::AirShipPVEBattleEnd, true, false);
    GameEventCenter::Instance().Post(GameEventID::AirShipPVEBattleEnd, false, true);
    auto results = Sent<pb::C2SNotifyBattleResult>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].result());
    EXPECT_EQ(results[0].reason(), 0);
    EXPECT_TRUE(Paused());

    mgr->DisposeBattle(false);
    sender->frames.clear();
    StartPve(30);
    GameEventCenter::Instance().Post(GameEventID::AirShipPVEBattleEnd, false, true);
    results = Sent<pb::C2SNotifyBattleResult>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].result());
    EXPECT_EQ(results[0].reason(), 1);
}

TEST_F(PveResultTest, UnknownCodesNeverEndTheBattle) {
    StartPve(32);
    // Twenty steps take in the checks at 5, 10, 15 and 20. The level has no monsters, which would
    // win at the first of them with victory code 1.
    EXPECT_EQ(ResultStep(20), 0);
    EXPECT_TRUE(Sent<pb::C2SNotifyBattleResult>().empty());
}

TEST_F(PveResultTest, AnEventCompletionWinsALevelOfVictoryCodeFive) {
    Load<CSV::CSVLevelDataConfig>(
        "{ [30] = Row{ BarrierID = 30, ChapterID = 3, BarrierType = 1, Length = 100, VictoryCondition = 5,"
        "  DefeatCondition = 1 } }");
    StartPve(30);
    // Having no monsters does not meet code 5. Only the completion does, and the next check after
    // it is at step 15.
    EXPECT_EQ(ResultStep(10), 0);
    mgr->EventCompletion();
    EXPECT_EQ(ResultStep(10), 15);
}

TEST_F(PveResultTest, AVirtualWaveReplaysThePreviousLevelAtAFixedProgressWithoutRoundNews) {
    mgr->SetVirtualWave(false, 10, false);
    ASSERT_TRUE(mgr->GetVirtualWave());
    EventRecorder events;
    events.Listen<int32_t>(GameEventID::RoundStart, "RoundStart");
    // Level 10 starts with a kept mileage of 20, but the waves run on the row of level 9, the one
    // whose NextBarrier is 10.
    StartPve(10, 20);
    auto* waves = dynamic_cast<VirtureMonsterWaveCtrl*>(Mode().GetMonsterWaveCtrl());
    ASSERT_NE(waves, nullptr);
    EXPECT_FALSE(waves->IsTheCurrentLevel());
    EXPECT_EQ(waves->LevelDataConfig->iBarrierID, 9);
    EXPECT_EQ(waves->RoundIndex, 1);
    EXPECT_EQ(waves->GetCurMile(), 0);

    Step(2);
    ASSERT_EQ(spawns.spawned.size(), 1u);
    EXPECT_EQ(spawns.spawned[0].roundId, 201);
    KillMonsters();
    Step(3);
    // The rounds start again from the level's start once the last monster is gone.
    EXPECT_EQ(spawns.spawned.size(), 2u);
    KillMonsters();
    // Brings only one more spawn in 30 steps, since its monster is left alive and the rounds
    // restart only when the last one is gone.
    Step(30);

    EXPECT_EQ(spawns.spawned.size(), 3u);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(events.lines.empty());
    EXPECT_TRUE(Sent<pb::C2SNotifyChapterMileAge>().empty());
    // (kept 20 + 50 before the level) of the chapter's 150, reported at once and every fifth step.
    ASSERT_GE(progress.size(), 7u);
    // The 150 is 50 of level 9 plus 100 of level 10; the boss level's 40 is not in it. The 2 + 3 +
    // 30 steps hold seven fifth steps, hence at least seven values, each 70 / 150.
    EXPECT_THAT(progress, Each(FloatEq(70.0f / 150.0f)));
    EXPECT_EQ(waves->GetCurRoundStartMile(), 20);
}

TEST_F(PveResultTest, APassedVirtualWaveIsADefeatFlaggedVirture) {
    mgr->SetVirtualWave(false, 10, false);
    StartPve(10, 20);
    Step(10);
    EXPECT_FALSE(Paused());
    // Until this call the wave goes on without a result, here for ten steps. Afterwards the battle
    // ends as lost, and the mileage sent is still the kept 20.
    mgr->PassVirtualWave();
    ASSERT_NE(ResultStep(10), 0);
    const auto result = Sent<pb::C2SNotifyBattleResult>().at(0);
    EXPECT_FALSE(result.result());
    EXPECT_TRUE(result.virture());
    EXPECT_EQ(result.mileAge(), 20);
}

TEST_F(PveResultTest, AVirtualWaveOfAChaptersFirstLevelReplaysItsOwnRounds) {
    mgr->SetVirtualWave(false, 9, false);
    StartPve(9);
    auto* waves = dynamic_cast<VirtureMonsterWaveCtrl*>(Mode().GetMonsterWaveCtrl());
    ASSERT_NE(waves, nullptr);
    // Level 9 is the first of its chapter and no row leads to it, so there is no earlier level to
    // replay.
    EXPECT_TRUE(waves->IsTheCurrentLevel());
    EXPECT_EQ(waves->LevelDataConfig->iBarrierID, 9);
    Step();
    EXPECT_EQ(spawns.spawned.size(), 1u);
}

TEST_F(PveResultTest, AReplayedSlotWaitsItsWholeAppearanceTimeAgain) {
    Load<CSV::CSVSpawnMonsterConfig>(
        "{ [2] = Row{ MonsterBunchID = 2, MonsterGroupId = 2, MonsterGroup = '300#1', MonEnterTime = 1000,"
        "    MonFormId = 2 } }");
    // 360 ms are three steps of 120 ms, long enough to tell a full wait from one that keeps time
    // already run.
    Load<CSV::CSVSpawnMonsterFormConfig>(
        "{ [2] = Row{ Id = 2, MonFormId = 2, MonAppearanceAxis = '-40#0', MonAppearanceAxisY = '2#15',"
        "    MonAppearanceTime = 360 } }");
    mgr->SetVirtualWave(false, 9, false);
    StartPve(9);
    auto* waves = dynamic_cast<VirtureMonsterWaveCtrl*>(Mode().GetMonsterWaveCtrl());
    ASSERT_NE(waves, nullptr);
    RunUntil([&] { return !spawns.spawned.empty(); }, 10);
    ASSERT_EQ(spawns.spawned.size(), 1u);
    KillMonsters();
    int resetStep = 0;
    int spawnStep = 0;
    for (int step = 1; step <= 20 && spawnStep == 0; ++step) {
        // A restart of the rounds shows as a drop in the flown length, so the length is read
        // before each step and compared after it.
        const float flown = waves->VirtureCurLength();
        Step();
        if (resetStep == 0 && waves->VirtureCurLength() < flown) resetStep = step;
        if (spawns.spawned.size() > 1) spawnStep = step;
    }
    ASSERT_NE(resetStep, 0);
    // The reset step counts as the first 120 ms: with a reset at step 4 the spawn comes at step 6.
    // Time carried over from the first run would bring it earlier.
    EXPECT_EQ(spawnStep, resetStep + 2) << "360 ms: the reset step and two more";
}

}  // namespace
}  // namespace game::battletest
