// Monster loot: every death recorded with its roll, the records sent in batches on frame
// time, and the drop icons of main-line levels.

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/units/LootCtrl.h"
#include "battle/units/MonsterLogic.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/kit/RecordingDropDisplay.h"
#include "tests/battle/units/WaveBattleTest.h"

namespace game::battletest {
namespace {

// Monsters 1 (drops 8 of item 5), 2 (no loot text) and 3 (2 of item 6), each of 10 hp, on
// scale rows 11, 12 and 13. Round 1 keeps every drop, round 2 none.
const char* const kLootMonsterRows =
    "{ [1] = Row{ Id = 1, MonsterType = 1, Hp = 10, Loot = '5#8', Resist = { 0, 0, 0, 0 }, Deepen = { 0, 0, 0, 0 },"
    "    Shape = 1, ShapeParam = { 2 }, Model = 900, ModelSize = { 1 } },"
    "  [2] = Row{ Id = 2, MonsterType = 1, Hp = 10, Resist = { 0, 0, 0, 0 }, Deepen = { 0, 0, 0, 0 },"
    "    Shape = 1, ShapeParam = { 2 }, Model = 900, ModelSize = { 1 } },"
    "  [3] = Row{ Id = 3, MonsterType = 1, Hp = 10, Loot = '6#2', Resist = { 0, 0, 0, 0 }, Deepen = { 0, 0, 0, 0 },"
    "    Shape = 1, ShapeParam = { 2 }, Model = 900, ModelSize = { 1 } } }";
// Spawn takes one of these ids, not the monster's own: 11 leads to monster 1, 12 to 2 and 13 to 3.
// HpScale 1 keeps the 10 hp.
const char* const kLootScaleRows =
    "{ [11] = Row{ Id = 11, MonsterId = 1, HpScale = 1, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } },"
    "  [12] = Row{ Id = 12, MonsterId = 2, HpScale = 1, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } },"
    "  [13] = Row{ Id = 13, MonsterId = 3, HpScale = 1, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } } "
    "}";
// Chances of 10000 and 0 make the outcome certain whatever number is drawn, so the tests need no
// seed.
const char* const kLootRoundRows =
    "{ [1] = Row{ RoundID = 1, HpScale = 1, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 },"
    "    LootScale = 1, LootChance = 10000 },"
    "  [2] = Row{ RoundID = 2, HpScale = 1, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 },"
    "    LootScale = 1, LootChance = 0 } }";
const char* const kLootSlotRows = "{ [1] = Row{ Id = 1, MonFormId = 1, MoveType = 1 } }";

// Spawns real monsters, kills them by damage and reads what follows: the requests sent to the
// server, the icons shown, or the records still held by LootCtrl. A death is recorded at once but
// sent only when frames run, so a test can look at the state between the kill and the next step.
// Drops are shown at the moment of death and need no step.
class LootCtrlTest : public WaveBattleTest {
protected:
    void SetUp() override {
        WaveBattleTest::SetUp();
        Load<CSV::CSVMonsterConfig_N>(kLootMonsterRows);
        Load<CSV::CSVMonsterAttrScaleConfig>(kLootScaleRows);
        Load<CSV::CSVRoundConfig>(kLootRoundRows);
        Load<CSV::CSVSpawnMonsterFormConfig>(kLootSlotRows);
        Load<CSV::CSVBuffConfig_N>("{}");
        spawns.realMonsters = true;
        // The display is set for the class and not for one battle, so it also serves the battles a
        // test starts later.
        LootCtrl::SetDropDisplay(&display);
    }
    void TearDown() override {
        // The display is a member of this fixture, so the pointer must be gone before the fixture
        // is destroyed.
        LootCtrl::SetDropDisplay(nullptr);
        mgr->leftMonsterDropCnt = 0;
        WaveBattleTest::TearDown();
    }

    // A monster of the scale row, spawned in the round.
    MonsterLogic* Spawn(int32_t scale, int32_t round = 1, engine::Vector2 pos = {3.0f, 4.0f}) {
        const uint32_t srl = Registry().SpawnMonster(scale, 1, round, pos, {0.0f, -1.0f});
        IFighter* fighter = nullptr;
        // Gives null when the spawn fails or the fighter is not a MonsterLogic. Kill does not
        // check for that.
        return srl != 0 && Registry().TryGetFighter(srl, fighter) ? dynamic_cast<MonsterLogic*>(fighter) : nullptr;
    }
    // 1000 is far above the 10 hp, so a single hit kills.
    static void Kill(MonsterLogic* monster) { monster->OnDamage({0, 1000}); }

    // Each request as "chapter: monster[item x count] ...".
    std::vector<std::string> Requests() const {
        // For example, chapter 10 with monster 3 dropping 2 of item 6 and monster 2 dropping
        // nothing reads "10: 3[6x2] 2".
        std::vector<std::string> lines;
        for (const pb::C2SMonsterDead& request : Sent<pb::C2SMonsterDead>()) {
            std::string line = std::to_string(request.chapterId()) + ":";
            for (const pb::ProtoMonsterDead& dead : request.deadInfos()) {
                line += " " + std::to_string(dead.monsterId());
                for (const pb::Int2Int& drop : dead.dropItems()) {
                    line += "[" + std::to_string(drop.key()) + "x" + std::to_string(drop.value()) + "]";
                }
            }
            lines.push_back(line);
        }
        return lines;
    }

    RecordingDropDisplay display;
};

TEST_F(LootCtrlTest, DeathsOfOneStepGoInOneRequestInDeathOrder) {
    StartPve(10);
    MonsterLogic* first = Spawn(11);
    MonsterLogic* second = Spawn(12);
    MonsterLogic* third = Spawn(13);
    ASSERT_TRUE(first && second && third);
    // Killed in another order than spawned, so the request shows which of the two orders it
    // follows.
    Kill(third);
    Kill(first);
    Kill(second);  // no loot text: reported without drops
    // The deaths are only recorded so far; no frame has run since.
    EXPECT_TRUE(Requests().empty());

    Step();
    EXPECT_EQ(Requests(), std::vector<std::string>{"10: 3[6x2] 1[5x8] 2"});
    Step(5);
    EXPECT_EQ(Requests().size(), 1u);  // nothing new to send
}

TEST_F(LootCtrlTest, EachDeathRollsOnceAndARoundWithoutChanceDropsNothing) {
    StartPve(10);
    MonsterLogic* lucky = Spawn(11, 1);
    MonsterLogic* unlucky = Spawn(11, 2);
    // Made after the spawns, so only draws during the two deaths are counted. The total is read
    // before the step for the same reason.
    DrawCounter draws;
    Kill(lucky);
    Kill(unlucky);
    EXPECT_EQ(draws.Draws(), 2);
    Step();
    // The second monster is still reported although its roll failed; only its items are missing.
    EXPECT_EQ(Requests(), std::vector<std::string>{"10: 1[5x8] 1"});
}

TEST_F(LootCtrlTest, RequestsGoOnFrameTimeAtMostOncePerFrame) {
    StartPve(10);
    MonsterLogic* a = Spawn(11);
    MonsterLogic* b = Spawn(12);
    MonsterLogic* c = Spawn(13);
    Kill(a);
    // One second covers several sending intervals, yet only one request goes out.
    Frames(1, 1.0f);  // a long frame sends once and keeps the rest
    EXPECT_EQ(Requests().size(), 1u);
    // Recorded after the first request, so it needs one of its own.
    Kill(b);
    Frames(1, 0.0f);  // the time kept from the long frame
    EXPECT_EQ(Requests().size(), 2u);

    mgr->PauseBattle();  // frame time runs on
    Kill(c);
    // Three short frames give the paused battle enough frame time; the check does not depend on
    // which of them sends.
    Frames(1, 0.12f);
    Frames(1, 0.12f);
    Frames(1, 0.12f);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"10: 1[5x8]", "10: 2", "10: 3[6x2]"}));
}

TEST_F(LootCtrlTest, ADropFliesTheIconCountOfItsSizeRange) {
    // An ItemBoom entry is min#max#count, and a max of -1 leaves the range open at the top. 8
    // items fall into 6#-1#3 and give 3 icons; 2 items fall into 1#5#1 and give 1.
    Load<CSV::CSVGlobalParam>(
        "{ Row{ ID = 1, Type = 3, Key = 'MainGridNum', Value = '3;4' },"
        "  Row{ ID = 2, Type = 3, Key = 'CBARangeParam', Value = '1;1' },"
        "  Row{ ID = 3, Type = 3, Key = 'BattleSpeedScale', Value = '0;1;2;4' },"
        "  Row{ ID = 4, Type = 4, Key = 'ItemBoom', Value = '1#5#1;6#-1#3' },"
        "  Row{ ID = 5, Type = 1, Key = 'ItemBoomId', Value = '77' } }");
    StartPve(10);
    // Showing a drop does not use up this count: one is enough for the three kills below.
    mgr->leftMonsterDropCnt = 1;
    Kill(Spawn(11));  // 8 items
    Kill(Spawn(13));  // 2 items
    Kill(Spawn(12));  // none: still one icon
    // The monsters die at the default spawn point (3, 4), which is recorded as (1003,2004). The
    // item shown is the 77 from ItemBoomId, not the item that dropped.
    EXPECT_EQ(display.shown,
              (std::vector<std::string>{"(1003,2004) item 77 x3", "(1003,2004) item 77 x1", "(1003,2004) item 77 x1"}));
    // Either side of the bound between the two entries.
    for (const auto& [items, icons] : {std::pair{6, "x3"}, std::pair{5, "x1"}}) {
        SCOPED_TRACE(items);
        display.shown.clear();
        // Replaces the monster table so that the next spawn drops the wanted number of items.
        // Braces are doubled for fmt, and only {0} is filled in.
        Load<CSV::CSVMonsterConfig_N>(fmt::format(
            "{{ [1] = Row{{ Id = 1, MonsterType = 1, Hp = 10, Loot = '5#{0}', Resist = {{ 0, 0, 0, 0 }},"
            "    Deepen = {{ 0, 0, 0, 0 }}, Shape = 1, ShapeParam = {{ 2 }}, Model = 900, ModelSize = {{ 1 }} }} }}",
            items));
        Kill(Spawn(11));
        EXPECT_EQ(display.shown, std::vector<std::string>{std::string("(1003,2004) item 77 ") + icons});
    }
}

TEST_F(LootCtrlTest, DropsAreShownOnlyWithDropsLeftACameraAnItemAndAMainLineLevel) {
    // The first ItemBoom entry has no number as its max. The second can still be used, and the 8
    // items of monster 1 fall into it, so the bad entry does not keep the icon from showing.
    Load<CSV::CSVGlobalParam>(
        "{ Row{ ID = 1, Type = 3, Key = 'BattleSpeedScale', Value = '0;1;2;4' },"
        "  Row{ ID = 2, Type = 4, Key = 'ItemBoom', Value = '1#x#1;6#-1#3' },"
        "  Row{ ID = 3, Type = 1, Key = 'ItemBoomId', Value = '77' } }");
    struct Case {
        const char* what;
        int32_t level;
        int32_t dropsLeft;
        bool camera;
        std::size_t shown;
    };
    // Each later case changes one thing from the first, so a missing icon has a single cause.
    const Case cases[] = {
        {"everything there", 10, 1, true, 1},
        {"no drops left", 10, 0, true, 0},
        {"no camera", 10, 1, false, 0},
        {"not a main-line level", 20, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the battle of the previous case, since every case starts its own level.
        mgr->DisposeBattle(false);
        display.shown.clear();
        display.hasCamera = c.camera;
        StartPve(c.level);
        mgr->leftMonsterDropCnt = c.dropsLeft;
        Kill(Spawn(11));
        // Counts calls to the display, not icons: three icons of one drop are a single entry.
        EXPECT_EQ(display.shown.size(), c.shown);
    }
    EXPECT_TRUE(testing::AnyContains(log->Errors(), "ItemBoom entry \"1#x#1\" is not min#max#count"));
}

TEST_F(LootCtrlTest, OnlyRegisteredMonstersAreRecordedAndDisposeStopsListening) {
    StartPve(10);
    GameEventCenter::Instance().Post(GameEventID::MonsterDead, 4242u);  // no such fighter
    LootCtrl* loot = dynamic_cast<LootCtrl*>(mgr->GetLootCtrl());
    ASSERT_NE(loot, nullptr);
    // No step has run, so the list is empty because nothing was recorded, not because it was sent.
    EXPECT_TRUE(loot->DeadInfos().empty());

    MonsterLogic* monster = Spawn(11);
    // The monster was spawned while LootCtrl was still listening, so only the end of listening can
    // keep its death out of the list.
    loot->Dispose();
    Kill(monster);
    EXPECT_TRUE(loot->DeadInfos().empty());
}

}  // namespace
}  // namespace game::battletest
