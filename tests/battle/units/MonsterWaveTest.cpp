// Monster waves: the distance flown, the progress reports, the distance broadcasts, the
// rounds a kept mileage leaves, round starts with their checkpoints, and the timed spawns
// of each slot with their positions and headings.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/BattleGuideMgr.h"
#include "battle/units/RoundLogic.h"
#include "battle/units/WaveSpawnMonLogic.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/registry/RegistryFakes.h"
#include "tests/battle/units/WaveBattleTest.h"

namespace game::battletest {
namespace {

using testing::AnyContains;

// Flies levels in steps of 120 ms and checks what the wave controller gives off: progress reports,
// events, sent notices and spawned monsters. At the level speed of 10 a step covers 1.2 units, so
// the expected step numbers follow from the configured distances. Tests with their own tables load
// them before the battle starts, because the controller builds its rounds and slots from them. The
// progress callback, the patches and the tutorial flag live in singletons, so the fixture resets
// them after each test.
class MonsterWaveTest : public WaveBattleTest {
protected:
    void SetUp() override {
        WaveBattleTest::SetUp();
        Gameplay::CSCalLuaEventCenter::Instance().act_OnLevelPercentageChanged = [this](float pct) {
            reports.push_back({step, pct});
        };
    }
    void TearDown() override {
        // The singletons outlive the test: a callback left here would write into a destroyed
        // fixture, and a leftover patch or tutorial flag would change later tests. The patches go
        // before the base teardown because one of them holds a function made by the fixture's Lua
        // state.
        Gameplay::CSCalLuaEventCenter::Instance().act_OnLevelPercentageChanged = nullptr;
        hotfix::PatchRegistry::Instance().Clear();
        BattleGuideMgr::Instance().IsBattleGuide = false;
        WaveBattleTest::TearDown();
    }

    // Steps of the waves, counted in `step`.
    void Steps(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Counted before the update, so that whatever the first update raises is recorded
            // under step 1.
            ++step;
            waves.Update(120);
        }
    }

    std::vector<int32_t> RoundIds() const {
        std::vector<int32_t> ids;
        for (const RoundLogic* round : waves.RoundLogics()) ids.push_back(round->RoundConfig()->iRoundID);
        return ids;
    }

    struct Report {
        int step;
        float pct;
    };
    std::vector<Report> reports;
    int step = 0;
};

TEST_F(MonsterWaveTest, TheDistanceGrowsByTheLevelSpeedAndStopsAtTheLevelEnd) {
    Fly(10);
    EXPECT_FLOAT_EQ(waves.CurLength(), 50.0f);  // level 9 lies before
    EXPECT_FLOAT_EQ(waves.LevelMaxLength(), 150.0f);
    EXPECT_FLOAT_EQ(waves.ChapterMaxLength(), 150.0f);  // without the boss level

    Steps(1);
    EXPECT_FLOAT_EQ(waves.CurLength(), 51.2f);
    EXPECT_EQ(waves.GetCurMile(), 51);
    float expected = 51.2f;
    // Adds the step length nine times in single precision instead of multiplying once, so that the
    // expected value gathers rounding as a running length does.
    for (int i = 0; i < 9; ++i) expected += 0.12f * 10.0f;
    Steps(9);
    EXPECT_FLOAT_EQ(waves.CurLength(), expected);

    // The 110 steps would cover 132 units, more than the level's 100, so the length has to stop at
    // 50 + 100.
    Steps(100);
    EXPECT_FLOAT_EQ(waves.CurLength(), 150.0f);
}

TEST_F(MonsterWaveTest, ProgressIsReportedAtTheFirstStepAndThenEveryFifth) {
    Fly(10);
    Steps(12);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].step, 1);
    EXPECT_EQ(reports[1].step, 6);
    EXPECT_EQ(reports[2].step, 11);
    // The report is a fraction, and it includes the 50 units of the level before.
    EXPECT_FLOAT_EQ(reports[0].pct, 51.2f / 150.0f);
}

TEST_F(MonsterWaveTest, OnlyMileageLevelsThatAreNoBossLevelsReportOutsideTheTutorial) {
    struct Case {
        int32_t level;
        bool tutorial;
        bool reports;
    };
    // Level 20 comes twice: silent in normal play, reporting in the tutorial, so the tutorial
    // overrides the level's kind.
    const Case cases[] = {{10, false, true}, {11, false, false}, {20, false, false}, {20, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        mgr->DisposeBattle(false);
        // Without this the report of the first row would still be there for the second, which
        // expects none.
        reports.clear();
        BattleGuideMgr::Instance().IsBattleGuide = c.tutorial;
        StartPve(c.level);
        MonsterWaveCtrl level;
        level.Init(c.level, Registry());
        level.Update(120);
        EXPECT_EQ(!reports.empty(), c.reports);
        level.Dispose();
    }
}

TEST_F(MonsterWaveTest, TheTutorialAlsoPostsTheLengths) {
    EventRecorder events;
    events.Listen<float, float>(GameEventID::LevelProgressChanged, "LevelProgressChanged");
    BattleGuideMgr::Instance().IsBattleGuide = true;
    Fly(20);
    Steps(1);
    // 120 / 1000 x 10 in single precision.
    EXPECT_EQ(events.lines, std::vector<std::string>{"LevelProgressChanged 1.1999999 100"});
}

TEST_F(MonsterWaveTest, DistanceBroadcastsFireInTurnAsTheirDistancesAreReached) {
    // EventParam reads level;distance, with the distance counted from the chapter's start, so 52
    // and 53 lie 2 and 3 units into level 10. The third row belongs to level 20 and must stay
    // silent although its distance of 1 has long been passed.
    Load<CSV::CSVCicConfig>(
        "{ [1] = Row{ ID = 1, MonitoringEvent = 4, EventParam = '10;52' },"
        "  [2] = Row{ ID = 2, MonitoringEvent = 4, EventParam = '10;53' },"
        "  [3] = Row{ ID = 3, MonitoringEvent = 4, EventParam = '20;1' } }");
    // What reaches the scripts, seen through a patch of the send.
    std::vector<std::string> sent;
    state.SetGlobal("RecordCic", std::function<void(int32_t, int64_t)>([&](int32_t id, int64_t srl) {
                        sent.push_back(std::to_string(step) + ": " + std::to_string(id) + " " + std::to_string(srl));
                    }));
    // The patched object arrives as the first argument, so self has to stand before id and srl, or
    // both would shift by one.
    const std::string chunk = "return function(self, id, srl) RecordCic(id, srl) end";
    hotfix::PatchRegistry::Instance().Install(
        static_cast<int32_t>(methods::LuaScriptManager::SendCicConfigId2Lua),
        state.Load({reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()}, "cic").Call<lua::Function>());
    Fly(10);
    Steps(5);
    // Step 1 ends at 51.2, step 2 at 52.4 and step 3 at 53.6. Each row fires in the step that
    // reaches it and not again in the two steps left.
    EXPECT_EQ(sent, (std::vector<std::string>{"2: 1 0", "3: 2 0"}));
}

TEST_F(MonsterWaveTest, AKeptMileageLeavesOutTheRoundsBehindItUnlessAllLieBehind) {
    struct Case {
        int32_t mileAge;
        std::vector<int32_t> rounds;
    };
    // At 5, round 101 lies behind and is left out while 102 is still to come. At 7 both lie
    // behind; leaving both out would give a level without rounds, so both are built.
    const Case cases[] = {{0, {101, 102}}, {5, {102}}, {7, {101, 102}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mileAge);
        mgr->DisposeBattle(false);
        StartPve(10, c.mileAge);
        waves.Dispose();
        MonsterWaveCtrl level;
        level.Init(10, Registry());
        std::vector<int32_t> ids;
        for (const RoundLogic* round : level.RoundLogics()) ids.push_back(round->RoundConfig()->iRoundID);
        EXPECT_EQ(ids, c.rounds);
        // The kept mileage counts from the level's start, so 5 puts the flight at 55 in the
        // chapter.
        EXPECT_FLOAT_EQ(level.CurLength(), 50.0f + static_cast<float>(c.mileAge));
        level.Dispose();
    }
}

TEST_F(MonsterWaveTest, RoundsAreSortedByStartAndAMissingRowIsLogged) {
    // Round 999 has no row and 101 stands last, so one list covers both the skipping and the
    // sorting.
    Load<CSV::CSVLevelDataConfig>(
        "{ [10] = Row{ BarrierID = 10, ChapterID = 1, Length = 100, PrefabLength = 10,"
        "    RoundID = { 102, 999, 101 } } }");
    Fly(10);
    EXPECT_EQ(RoundIds(), (std::vector<int32_t>{101, 102}));
    // Sorting does not change this value: 102 stands first in the config list and stays the
    // reported id, though 101 now heads the rounds.
    EXPECT_EQ(waves.RoundId(), 102);  // the first built, before any start
    EXPECT_TRUE(AnyContains(log->Errors(), "关卡回合不存在回合id为999   关卡id为10"));
}

TEST_F(MonsterWaveTest, ARoundStartsOnceAtItsPositionWithItsEventAndCheckpoint) {
    EventRecorder events;
    events.Listen<int32_t>(GameEventID::RoundStart, "RoundStart");
    Fly(10);
    Steps(1);  // round 101 starts at 0
    EXPECT_EQ(events.lines, std::vector<std::string>{"RoundStart 101"});
    // Counts the rounds started, so it is 1 after the first start and not that round's index 0.
    EXPECT_EQ(waves.RoundIndex, 1);
    EXPECT_EQ(waves.RoundId(), 101);

    Steps(3);  // 4.8 into the level
    EXPECT_EQ(events.lines.size(), 1u);
    Steps(1);  // 6.0: round 102
    EXPECT_EQ(events.lines, (std::vector<std::string>{"RoundStart 101", "RoundStart 102"}));
    EXPECT_EQ(waves.RoundIndex, 2);
    // Twelve more units pass without either round starting again.
    Steps(10);
    EXPECT_EQ(events.lines.size(), 2u);

    const auto notices = Sent<pb::C2SNotifyChapterMileAge>();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].chapterId(), 10);
    EXPECT_EQ(notices[0].mileAge(), 0);
}

TEST_F(MonsterWaveTest, TheCheckpointIsTheRespawnPositionOfTheLastRoundPassed) {
    Load<CSV::CSVLevelDataConfig>(
        "{ [10] = Row{ BarrierID = 10, ChapterID = 1, Length = 100, BarrierType = 4, PrefabLength = 10,"
        "    RoundID = { 101, 102, 103 } },"
        "  [20] = Row{ BarrierID = 20, ChapterID = 2, Length = 100, BarrierType = 1, PrefabLength = 10,"
        "    RoundID = { 101, 102 } } }");
    // Round 103 starts at 90, which no case reaches: the farthest flight ends at 5 + 7.2 = 12.2.
    // It serves through its respawn position 5, which makes a kept mileage of 5 a valid
    // checkpoint.
    Load<CSV::CSVRoundConfig>(
        "{ [101] = Row{ RoundID = 101, MonAppearanceStartPos = 0, GameRespawnStartPos = 0, MonsterGroupId = 1 },"
        "  [102] = Row{ RoundID = 102, MonAppearanceStartPos = 5, GameRespawnStartPos = 4, MonsterGroupId = 2 },"
        "  [103] = Row{ RoundID = 103, MonAppearanceStartPos = 90, GameRespawnStartPos = 5, MonsterGroupId = 2 } }");
    struct Case {
        const char* what;
        int32_t level;
        int32_t mileAge;
        bool killFirstRound;
        std::vector<int32_t> checkpoints;
    };
    // In the first row round 102 starts while 101 is unfinished, so its respawn position 4 does
    // not count yet and 0 is sent again. With a mileage of 5, round 101 is left out and 102 sends
    // the kept 5, since 4 would be a step back. A mileage of 3 matches no respawn position, so 4
    // is sent.
    const Case cases[] = {
        {"round 101 still has monsters when 102 starts", 10, 0, false, {0, 0}},
        {"round 101 has none left when 102 starts", 10, 0, true, {0, 4}},
        {"a level without mileage", 20, 0, true, {0, 0}},
        {"the kept mileage is a respawn position beyond the one passed", 10, 5, false, {5}},
        {"the kept mileage is no respawn position", 10, 3, false, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mgr->DisposeBattle(false);
        // Frames of the previous case would otherwise show up as extra checkpoints.
        sender->frames.clear();
        StartPve(c.level, c.mileAge);
        MonsterWaveCtrl level;
        level.Init(c.level, Registry());
        for (int i = 0; i < 6; ++i) {
            level.Update(120);
            // Repeated after each step because a slot may spawn over several steps. The registry
            // is updated after the flags are cleared, so that the monsters are gone when round 102
            // starts in step 5.
            if (c.killFirstRound) {
                for (auto* monster : Registry().GetFightersByType(EFighterType::Monster)) {
                    static_cast<testing::FakeMonster*>(monster)->exist = false;
                }
                Registry().Update(120);
            }
        }
        std::vector<int32_t> checkpoints;
        for (const auto& notice : Sent<pb::C2SNotifyChapterMileAge>()) checkpoints.push_back(notice.mileAge());
        EXPECT_EQ(checkpoints, c.checkpoints);
        level.Dispose();
    }
}

TEST_F(MonsterWaveTest, ASlotSpawnsItsCountAtItsAppearanceTimeThenEveryIntervalAtMostOnePerStep) {
    struct Case {
        const char* group;
        int32_t enterTime;
        int32_t appearanceTime;
        std::vector<int> steps;
    };
    // The group text holds the attribute row and the count. 1000 / 3 gives 333 ms, so spawns fall
    // due at 0, 333 and 666, which are reached in steps 1, 3 (360 ms) and 6 (720 ms). With a delay
    // of 240 the first comes in step 2, which ends at exactly 240: a time just reached counts.
    // Counts of 0 and -1 have to be settled before the interval is divided.
    const Case cases[] = {
        {"300#3", 1000, 0, {1, 3, 6}},       // every 333 ms
        {"300#3", 1000, 240, {2, 5, 8}},     // 240, 573, 906
        {"300#3", 0, 0, {1, 2, 3}},          // no interval: one per step
        {"300#0", 1000, 0, {}},              // over at once
        {"300#-1", -2147483647 - 1, 0, {}},  // over at once, no INT_MIN / -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.appearanceTime));
        Load<CSV::CSVSpawnMonsterConfig>("{ [2] = Row{ MonsterBunchID = 2, MonsterGroupId = 2, MonsterGroup = '" +
                                         std::string(c.group) + "', MonEnterTime = " + std::to_string(c.enterTime) +
                                         ", MonFormId = 2 } }");
        Load<CSV::CSVSpawnMonsterFormConfig>(
            "{ [2] = Row{ Id = 2, MonFormId = 2, MonAppearanceAxis = '0#0', MonAppearanceAxisY = '1#0',"
            "    MonAppearanceTime = " +
            std::to_string(c.appearanceTime) + " } }");
        mgr->DisposeBattle(false);
        StartPve(20);
        waves.Dispose();
        waves.Init(20, Registry());
        EXPECT_EQ(SpawnSteps(12), c.steps);
        EXPECT_TRUE(waves.IsAllMonstersSpawnOver());
    }
}

TEST_F(MonsterWaveTest, MonstersAppearOnTheSlotEdgeSpreadSidewaysFacingTheSlotHeading) {
    // Static so that the lambda can use it without a capture. The list then outlives the test,
    // hence the clear.
    static std::vector<float> spreadAsked;
    spreadAsked.clear();
    WaveSpawnMonLogic::SetSpreadSource([](float min, float max) {
        spreadAsked.push_back(min);
        spreadAsked.push_back(max);
        return max;
    });
    Fly(10);
    Steps(5);  // round 101's first monster, then round 102's only one
    // The first and last entries are read below, which would be undefined on an empty list.
    ASSERT_GE(spawns.spawned.size(), 2u);

    const SpawnedMonster& top = spawns.spawned[0];
    EXPECT_EQ(top.attrScaleId, 300);
    EXPECT_EQ(top.formId, 1);
    EXPECT_EQ(top.roundId, 101);
    EXPECT_FLOAT_EQ(top.pos.x, 15.0f);   // 10 and the spread's upper end
    EXPECT_FLOAT_EQ(top.pos.y, 280.0f);  // 20 below the top edge
    EXPECT_NEAR(top.dir.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(top.dir.y, -1.0f);  // 0 degrees: down the map
    EXPECT_EQ(spreadAsked[0], -5.0f);
    EXPECT_EQ(spreadAsked[1], 5.0f);

    const SpawnedMonster& bottom = spawns.spawned.back();
    EXPECT_EQ(bottom.formId, 2);
    EXPECT_EQ(bottom.roundId, 102);
    EXPECT_FLOAT_EQ(bottom.pos.x, -40.0f);
    EXPECT_FLOAT_EQ(bottom.pos.y, -285.0f);  // 15 above the bottom edge
    EXPECT_FLOAT_EQ(bottom.dir.x, 1.0f);     // 90 degrees: to the right
    EXPECT_NEAR(bottom.dir.y, 0.0f, 1e-6f);
}

TEST_F(MonsterWaveTest, TheSpreadComesFromTheEngineNotFromTheBattleStream) {
    // Null selects the default source. Its values are not known beforehand, so the test checks the
    // bounds 10 - 5 and 10 + 5.
    WaveSpawnMonLogic::SetSpreadSource(nullptr);
    Fly(10);
    // Made after the flight has begun, so draws of the battle's setup are not counted.
    DrawCounter draws;
    Steps(6);
    ASSERT_EQ(spawns.spawned.size(), 4u);
    EXPECT_EQ(draws.Draws(), 0);
    for (const SpawnedMonster& monster : spawns.spawned) {
        if (monster.formId == 1) {
            EXPECT_GE(monster.pos.x, 5.0f);
            EXPECT_LE(monster.pos.x, 15.0f);
        }
    }
}

TEST_F(MonsterWaveTest, DriftingMonstersNeedPicksLeftYetAlwaysCountTheirSpawns) {
    // The row sets no MonEnterTime, so there is no interval and both spawns fall due within the
    // three steps.
    Load<CSV::CSVSpawnMonsterConfig>(
        "{ [2] = Row{ MonsterBunchID = 2, MonsterGroupId = 2, MonsterGroup = '301#2', MonFormId = 2 } }");
    for (int32_t picks : {0, 1}) {
        SCOPED_TRACE(picks);
        spawns.spawned.clear();
        mgr->DisposeBattle(false);
        StartPve(20, 0, picks);
        waves.Dispose();
        waves.Init(20, Registry());
        WaveSteps(3);
        // One pick lets both monsters appear, so a spawn does not use the pick up.
        EXPECT_EQ(spawns.spawned.size(), picks > 0 ? 2u : 0u);
        // Spawns held back for want of a pick are counted too; otherwise the wave would never be
        // reported as over.
        EXPECT_TRUE(waves.IsAllMonstersSpawnOver());
    }
}

TEST_F(MonsterWaveTest, UnusableSlotsAreLoggedAndSpawnNothing) {
    struct Case {
        const char* group;
        const char* axis;
        const char* error;
    };
    // The first text lacks the count, the second has a count that is no number, the third slot
    // lacks its axis, and the fourth is well formed but names a missing attribute row.
    const Case cases[] = {
        {"300", "0#0", "刷怪配置文本不正确"},
        {"300#x", "0#0", "刷怪配置文本不正确"},
        {"300#1", "", "刷怪配置文本不正确"},
        {"999#1", "0#0", "CSVMonsterAttrScaleConfig has no row 999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // Three cases expect the same message, so without a reset one could pass on the error of
        // another.
        log->Reset();
        spawns.spawned.clear();
        Load<CSV::CSVSpawnMonsterConfig>("{ [2] = Row{ MonsterBunchID = 2, MonsterGroupId = 2, MonsterGroup = '" +
                                         std::string(c.group) + "', MonFormId = 2 } }");
        Load<CSV::CSVSpawnMonsterFormConfig>("{ [2] = Row{ Id = 2, MonFormId = 2, MonAppearanceAxis = '" +
                                             std::string(c.axis) + "', MonAppearanceAxisY = '1#0' } }");
        mgr->DisposeBattle(false);
        StartPve(20);
        waves.Dispose();
        waves.Init(20, Registry());
        WaveSteps(3);
        EXPECT_TRUE(spawns.spawned.empty());
        // A slot that cannot spawn still counts as finished, or one bad row would keep the wave
        // open.
        EXPECT_TRUE(waves.IsAllMonstersSpawnOver());
        EXPECT_TRUE(AnyContains(log->Errors(), c.error));
    }
}

TEST_F(MonsterWaveTest, AFormationWithoutSlotsOrALevelWithoutARowBuildsNothing) {
    Load<CSV::CSVSpawnMonsterFormConfig>("{}");
    Fly(20);
    EXPECT_TRUE(AnyContains(log->Errors(), "没有位置"));
    WaveSteps(3);
    EXPECT_TRUE(spawns.spawned.empty());

    MonsterWaveCtrl missing;
    missing.Init(77, Registry());
    // Init found no row, so the update has nothing to fly and must do nothing. A controller
    // without rounds reports its spawning as over and 0 as its round id.
    missing.Update(120);
    EXPECT_TRUE(AnyContains(log->Errors(), "CSVLevelDataConfig has no row 77"));
    EXPECT_TRUE(missing.IsAllMonstersSpawnOver());
    EXPECT_EQ(missing.RoundId(), 0);
}

TEST_F(MonsterWaveTest, DisposeGivesTheRoundsBack) {
    Fly(10);
    Steps(1);
    waves.Dispose();
    EXPECT_TRUE(waves.RoundLogics().empty());
    EXPECT_EQ(waves.LevelDataConfig, nullptr);
    EXPECT_TRUE(waves.IsAllMonstersSpawnOver());
    // A disposed controller can still be stepped: the count stays at the one monster from step 1.
    Steps(3);
    EXPECT_EQ(spawns.spawned.size(), 1u);
}

}  // namespace
}  // namespace game::battletest
