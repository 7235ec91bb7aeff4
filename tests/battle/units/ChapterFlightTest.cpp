// A chapter battle whose mode steps the waves: real monsters arrive round by round, fly
// their paths and leave, and the same level flown twice gives the same digest after
// every step once the engine's general random numbers are seeded alike.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "battle/units/WaveSpawnMonLogic.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "platform/engine/Random.h"
#include "tests/battle/units/WaveBattleTest.h"

namespace game::battletest {
namespace {

// Flies level 10 with real monsters, built from the rows that SetUp loads. Each test owns a
// MonsterWaveCtrl and lets the battle step drive it through factory.onStep. That hook holds the
// local controller by reference, so it must be cleared before the controller is disposed of and
// goes out of scope; a later step would otherwise call into a dead object.
class ChapterFlightTest : public WaveBattleTest {
protected:
    void SetUp() override {
        WaveBattleTest::SetUp();
        Load<CSV::CSVMonsterConfig_N>(
            "{ [400] = Row{ Id = 400, MonsterType = 1, Hp = 10, Speed = 20, Resist = { 0, 0, 0, 0 },"
            "    Deepen = { 0, 0, 0, 0 }, ViewRange = 30, Shape = 1, ShapeParam = { 2 }, Model = 900,"
            "    ModelSize = { 1 } } }");
        Load<CSV::CSVMonsterAttrScaleConfig>(
            "{ [300] = Row{ Id = 300, MonsterId = 400, HpScale = 1, SpeedScale = 1,"
            "    ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } } }");
        Load<CSV::CSVRoundConfig>(
            "{ [101] = Row{ RoundID = 101, RoundNum = 1, MonsterGroupId = 1, HpScale = 1, SpeedScale = 1,"
            "    ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } },"
            "  [102] = Row{ RoundID = 102, RoundNum = 2, MonAppearanceStartPos = 5, MonsterGroupId = 2, HpScale = 1,"
            "    SpeedScale = 1, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } } }");
        Load<CSV::CSVSpawnMonsterFormConfig>(
            "{ [1] = Row{ Id = 1, MonFormId = 1, MonAppearanceAxis = '10#50', MonAppearanceAxisY = '1#-20',"
            "    MoveType = 1 },"
            "  [2] = Row{ Id = 2, MonFormId = 2, MonAppearanceAxis = '-40#50', MonAppearanceAxisY = '1#0',"
            "    MonBirthDirection = 30, MoveType = 1 } }");
        Load<CSV::CSVBuffConfig_N>("{}");
        spawns.realMonsters = true;
        // No spread source is installed; the repeat test relies on seeding engine::Random instead.
        WaveSpawnMonLogic::SetSpreadSource(nullptr);
    }
};

TEST_F(ChapterFlightTest, TheSameLevelFlownTwiceGivesTheSameDigestAfterEveryStep) {
    std::vector<StepDigest> runs[2];
    // Taken by reference so that the digests land in runs. A copy would leave both lists empty,
    // and empty lists would compare equal.
    for (auto& digests : runs) {
        // Seeded inside the loop and before the battle starts, so the second flight begins at the
        // same point of the sequence instead of where the first one stopped.
        engine::Random::InitState(11);
        StartPve(10);
        MonsterWaveCtrl flight;
        flight.Init(10, Registry());
        factory.onStep = [&flight](int32_t deltaTime) { flight.Update(deltaTime); };
        // The condition never holds, so both flights run the full 60 steps and their lists have
        // the same length.
        RunUntil([] { return false; }, 60, &digests);
        factory.onStep = nullptr;
        flight.Dispose();
        mgr->DisposeBattle(false);
    }
    EXPECT_EQ(FirstDifference(runs[0], runs[1]), std::nullopt);
    // Both rounds came, and their monsters flew down the map.
    EXPECT_EQ(spawns.spawned.size(), 8u);
    EXPECT_GT(runs[0].back().fighters.size(), runs[0].front().fighters.size());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log->Errors().empty()) << log->Errors().front();
}

TEST_F(ChapterFlightTest, MonstersThatLeaveAtTheMapEdgeAreNeitherReportedNorPaid) {
    StartPve(10);
    MonsterWaveCtrl flight;
    flight.Init(10, Registry());
    factory.onStep = [&flight](int32_t deltaTime) { flight.Update(deltaTime); };
    // Both halves are needed: before the first wave there are no monsters either, and the run
    // would end at once.
    const int steps = RunUntil([&] { return flight.IsAllMonstersSpawnOver() && !Registry().IsMonsterExist(); }, 1000);
    factory.onStep = nullptr;
    flight.Dispose();
    // Reaching 1000 would mean the limit stopped the run and not the empty map.
    EXPECT_LT(steps, 1000);
    EXPECT_EQ(spawns.spawned.size(), 4u);
    // Gives a late request time to go out, so that finding none means something.
    Step(5);
    EXPECT_TRUE(Sent<pb::C2SMonsterDead>().empty());
    EXPECT_EQ(mgr->GetSPCtrl()->CurSp(), 0);
}

}  // namespace
}  // namespace game::battletest
