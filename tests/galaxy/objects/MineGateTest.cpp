/*
 * Checks how mines and star gates hand the galaxy notice to the player's ship, and how mines keep
 * their attempts, tips and daily totals. Each fixture's TickAt moves the fake ship, lets engine
 * time pass and calls the manager's Update, which searches for an object in range or lets go of
 * the held one. The holder is the single trigger in GalaxyPlayerManager, shared by all kinds of
 * objects, so a manager must leave a holder of another kind alone. Results are read from that
 * trigger, the recorded Lua texts and the posted events.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/util/DateTime.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPortalManager.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"
#include "ui/framework/WorldTipManager.h"

namespace game::testing {
namespace {

using engine::Vector2;

// The clock source reads this variable, so a test changes the date by writing to it. It starts one
// minute before midnight and outlives the single test, so a changed day has to be put back.
LocalDateTime g_Today{2026, 3, 14, 23, 59, 0, 0};
LocalDateTime Today() { return g_Today; }

pb::ProtoGalaxyMineInfo Mine(std::int32_t id, std::int64_t srlId, float x, float y, std::int32_t leftCnt = 3) {
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(id);
    mine.SetSrlId(srlId);
    mine.SetLeftCnt(leftCnt);
    mine.MutablePos().SetX(x);
    mine.MutablePos().SetY(y);
    return mine;
}

// Every door lies in galaxy 7, the one whose row GateTest loads for the gate model. The index is
// the key under which the manager's Get finds the gate.
pb::ProtoGalaxyDoorInfo Door(std::int32_t index, std::int32_t toGalaxy, float x, float y) {
    pb::ProtoGalaxyDoorInfo door;
    door.SetGalaxy(7);
    door.SetToGalaxy(toGalaxy);
    door.SetIndex(index);
    door.MutablePos().SetX(x);
    door.MutablePos().SetY(y);
    return door;
}

class MineTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        // The clock is replaced before any mine manager call, so the first date it stores is the
        // fixed one and not the machine's.
        LocalClock::SetSource(&Today);
        // Type 2 mines carry no resident tip.
        Load<CSV::CSVGalaxyMineConfig>(
            "{ [1] = Row{ ID = 1, Type = 2, MineRange = 10, ModelPath = 'mine.prefab', ResourceSize = 2 },"
            "  [2] = Row{ ID = 2, Type = 2, MineRange = 10, ModelPath = 'mine.prefab', ResourceSize = 1 } }");
        // The base number of daily attempts is 5; the day data test below reckons from it.
        Load<CSV::CSVGlobalParam>("{ Row{ ID = 1, Type = 1, Key = 'InitialCollectionMining', Value = '5' } }");
        lua.RefreshMineDayData = [this] { ++dayRefreshes; };
        GameEventCenter::Instance().RegisterEvent(GameEventID::GalaxyMineDel,
                                                  engine::Delegate<void(GalaxyMine*)>([this](GalaxyMine* mine) {
                                                      deleted.push_back(mine->Data->srlId());
                                                      // Notes whether the mine still held the notice at
                                                      // the moment of the event, which cannot be seen any
                                                      // more after Remove returns.
                                                      heldWhenDeleted = State().trigger() == mine;
                                                  }));
    }
    void TearDown() override {
        // The mines go and the trigger is reset while the engine still stands, since the trigger
        // is a plain pointer that may name one of them. The Lua callback captures this fixture, so
        // it must be taken out before the fixture dies.
        mines.Clear();
        State().SetTrigger(nullptr);
        lua.RefreshMineDayData = {};
        LocalClock::SetSource(nullptr);
        GalaxyObjectsTest::TearDown();
    }
    // Places the ship and runs one 2 s tick.
    void TickAt(Vector2 pos) {
        room.ship.pos = pos;
        Seconds(2.0f);
        mines.Update();
    }

    Gameplay::CSCalLuaEventCenter& lua = Gameplay::CSCalLuaEventCenter::Instance();
    GalaxyMineManager mines{&room};
    int dayRefreshes = 0;
    std::vector<std::int64_t> deleted;
    // Starts as true, so a test that expects false also fails when the event never comes.
    bool heldWhenDeleted = true;
};

TEST_F(MineTest, RangeHoldsBelowTheRimAndKeepsTheHolderUpToIt) {
    mines.Init({Mine(1, 100, 0, 0)});
    // The range is 10. The search needs a distance below it, so 10.0 finds nothing and 9.9 does,
    // while the holder is kept at exactly 10 and released at 10.01. The two different comparisons
    // stop the notice from flickering for a ship resting on the rim.
    TickAt(Vector2(10.0f, 0.0f));
    EXPECT_EQ(State().trigger(), nullptr) << "exactly the range is outside for the search";
    TickAt(Vector2(9.9f, 0.0f));
    GalaxyMine* mine = mines.Get(1);
    ASSERT_EQ(State().trigger(), mine);
    EXPECT_EQ(State().galaxyMineInfo, mine->Data);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(1, true)"}));
    // The current mine is named by its srlId, 100, and not by the id 1 under which Get finds it; 0
    // means that no mine holds the notice.
    EXPECT_EQ(mines.GetCurMineId(), 100);

    TickAt(Vector2(0.0f, 10.0f));
    EXPECT_EQ(State().trigger(), mine) << "the holder stays on the rim";
    TickAt(Vector2(0.0f, 10.01f));
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_EQ(State().galaxyMineInfo, nullptr);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(1, false)"}));
    EXPECT_EQ(mines.GetCurMineId(), 0);
}

TEST_F(MineTest, FirstMineInOrderWinsAndOtherHoldersAreLeftAlone) {
    // Seen from (1, 0), mine 1 is nearer, at distance 1 against 2. Mine 2 still wins because it
    // comes first in the list, so the search goes by order and not by distance.
    mines.Init({Mine(2, 200, 3, 0), Mine(1, 100, 0, 0)});
    // This holder is not a mine, so the tick may neither replace it nor release it, although two
    // mines are in range.
    OtherHolder port(1);
    State().SetTrigger(&port);
    TickAt(Vector2(1.0f, 0.0f));
    EXPECT_EQ(State().trigger(), &port);
    State().SetTrigger(nullptr);
    TickAt(Vector2(1.0f, 0.0f));
    EXPECT_EQ(State().trigger(), mines.Get(2));
}

TEST_F(MineTest, AttemptsOfTheHeldMine) {
    mines.Init({Mine(1, 100, 0, 0, 1)});
    EXPECT_EQ(mines.DeductMineLeftCnt(), 0) << "no mine holds the notice";
    TickAt(Vector2());
    // The call returns what is left after the deduction: 1 - 1 = 0. The next call finds 0 and must
    // not go on to -1.
    EXPECT_EQ(mines.DeductMineLeftCnt(), 0);
    EXPECT_EQ(mines.DeductMineLeftCnt(), 0) << "never below 0";
    // The reset acts on the held mine, and its tip text is built from the current count, so it
    // reads 6 at once.
    mines.ResetTickMineLeftCnt(6);
    EXPECT_EQ(mines.Get(1)->Data->leftCnt(), 6);
    EXPECT_EQ(mines.Get(1)->GetTip(), "剩余次数：6次");
}

TEST_F(MineTest, RemovingTheHeldMineClosesTheNoticeBeforeItLeaves) {
    mines.Init({Mine(1, 100, 0, 0), Mine(2, 200, 30, 0)});
    TickAt(Vector2());
    TakeHeard();
    // An unknown id is ignored: the event list below holds only the removal of mine 1.
    mines.Remove(9);
    mines.Remove(1);
    EXPECT_EQ(deleted, (std::vector<std::int64_t>{100}));
    EXPECT_FALSE(heldWhenDeleted);
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(1, false)"}));
    EXPECT_EQ(mines.Get(1), nullptr);
    // mTickMove holds plain pointers, so a removed mine has to leave this list as well, or a later
    // tick would follow a dangling pointer.
    EXPECT_EQ(mines.mTickMove, (std::vector<GalaxyMine*>{mines.Get(2)}));
}

TEST_F(MineTest, MinesOfTypes1And4CarryAResidentTipOverTheirPosition) {
    Load<CSV::CSVGalaxyMineConfig>(
        "{ [3] = Row{ ID = 3, Type = 1, MineRange = 10, ModelPath = 'mine.prefab', ResourceSize = 1 },"
        "  [4] = Row{ ID = 4, Type = 4, MineRange = 10, ModelPath = 'mine.prefab', ResourceSize = 1 },"
        "  [5] = Row{ ID = 5, Type = 2, MineRange = 10, ModelPath = 'mine.prefab', ResourceSize = 1 } }");
    WorldTipManager& tips = WorldTipManager::Instance();
    // The tip manager is shared and may already show something, so the counts are compared with
    // this starting size.
    const std::size_t before = tips.mShowList.size();
    mines.Init({Mine(3, 300, 1, 2), Mine(4, 400, 5, 6), Mine(5, 500, 9, 9)});
    Frames(1, 0.125f);
    ASSERT_EQ(tips.mShowList.size(), before + 2);
    for (const auto& [id, pos] : {std::pair(3, engine::Vector3(1, 2, 0)), std::pair(4, engine::Vector3(5, 6, 0))}) {
        const std::shared_ptr<MineInfoResidentTips>& tip = mines.Get(id)->mMineInfoResidentTips;
        ASSERT_NE(tip, nullptr) << id;
        EXPECT_EQ(tip->mWorldPos, pos) << id;
        ASSERT_EQ(tip->mData.size(), 1u);
        // any_cast needs the exact type that was stored; a text put in as a character pointer
        // would throw here.
        EXPECT_EQ(std::any_cast<std::string>(tip->mData[0]), "剩余次数：3次");
    }
    EXPECT_EQ(mines.Get(5)->mMineInfoResidentTips, nullptr) << "type 2 has no tip";

    // This copy keeps the tip alive after its mine is gone, so its address can still be looked for
    // in the list.
    const std::shared_ptr<MineInfoResidentTips> leaving = mines.Get(3)->mMineInfoResidentTips;
    mines.Remove(3);
    EXPECT_EQ(tips.mShowList.size(), before + 1) << "a mine leaving the map hides its tip";
    EXPECT_EQ(std::count(tips.mShowList.begin(), tips.mShowList.end(), leaving), 0);
}

TEST_F(MineTest, RefreshHangsEveryMineUnderTheParentWithOneTipMove) {
    mines.Init({Mine(1, 100, 0, 0)});
    // Id 1 is already on the map and is replaced by the new record, while id 2 is added. The tick
    // list must then hold two entries; a third would mean the old mine 1 was left in it.
    mines.Refresh({Mine(1, 101, 4, 5), Mine(2, 200, -3, 8)});
    ASSERT_EQ(mines.GetAll().Count(), 2);
    EXPECT_EQ(mines.Parent()->name(), "GalaxyMine");
    for (const auto& [id, mine] : mines.GetAll()) {
        EXPECT_EQ(mine->gameObject()->transform()->parent(), mines.Parent()->transform());
        EXPECT_EQ(mine->gameObject()->name(), fmt::format("mine_{0}", id));
    }
    EXPECT_EQ(mines.Get(2)->Coord(), Vector2(-3.0f, 8.0f));
    EXPECT_EQ(mines.Get(1)->gameObject()->transform()->localScale(), engine::Vector3(2, 2, 2))
        << "row size kept over the placing";
    EXPECT_EQ(mines.mTickMove.size(), 2u);
}

TEST_F(MineTest, DayDataFollowsTheLicencesTheBuffAndTheLocalDate) {
    room.data = std::make_shared<GalaxyRoomInfo>();
    mines.Init({});
    // The room data exists but its fighter record is still null, so the refresh has to stop before
    // it stores a date. A stored date would make the day count as already read.
    mines.RefreshDayData();
    EXPECT_FALSE(mines.mRefreshDayDataCurTime.has_value()) << "no own fighter record yet";

    room.data->myFighterInfo = std::make_shared<pb::ProtoFighterInfo>();
    room.data->myFighterInfo->SetMineLicenceCnt(3);
    pb::Int2Int got;
    got.SetKey(1);
    got.SetValue(40);
    room.data->myFighterInfo->mineGotItemNum().push_back(got);
    room.buffs[GalaxyMineManager::kMiningTimeAdditionalValue] = 2.0f;
    mines.RefreshDayData();
    // The attempts left are the base plus the buff minus the licences used: 5 + 2 - 3 = 4.
    EXPECT_EQ(mines.DayResiDuedegree, 4);
    EXPECT_EQ(mines.DayTotalGet, 40);
    EXPECT_EQ(dayRefreshes, 1);

    TickAt(Vector2(500.0f, 500.0f));
    EXPECT_EQ(dayRefreshes, 1) << "same date";
    // Past midnight the tick sees another date and starts the day afresh: 5 + 2 = 7 attempts and
    // nothing collected, although the fighter record still says 3 licences and 40 items.
    g_Today.day = 15;
    g_Today.hour = 0;
    TickAt(Vector2(500.0f, 500.0f));
    EXPECT_EQ(mines.DayResiDuedegree, 7);
    EXPECT_EQ(mines.DayTotalGet, 0);
    EXPECT_EQ(dayRefreshes, 1 + 1);
    TickAt(Vector2(500.0f, 500.0f));
    EXPECT_EQ(dayRefreshes, 2) << "once per date change";

    // Nine used licences would give 5 + 2 - 9 = -2; the result is held at 0.
    room.data->myFighterInfo->SetMineLicenceCnt(9);
    mines.RefreshDayData();
    EXPECT_EQ(mines.DayResiDuedegree, 0);
    // Puts the shared date back for the tests that run after this one.
    g_Today.day = 14;
}

class GateTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        Load<CSV::CSVGalaxyConfig>("{ [7] = Row{ ID = 7, StarGatePrefab = 'gate.prefab' } }");
        auto& center = GameEventCenter::Instance();
        center.RegisterEvent(GameEventID::GalaxyProtalShow,
                             engine::Delegate<void(std::shared_ptr<pb::ProtoGalaxyDoorInfo>)>(
                                 [this](std::shared_ptr<pb::ProtoGalaxyDoorInfo> door) {
                                     events.push_back(fmt::format("show {0}", door->toGalaxy()));
                                 }));
        center.RegisterEvent(GameEventID::GalaxyProtalHide,
                             engine::Delegate<void()>([this] { events.push_back("hide"); }));
        // The doors must be in the room before Init, which builds the gates from them. They lie 40
        // apart, so the ship can stand near one and out of reach of the other.
        room.doors = {Door(0, 8, 0, 0), Door(1, 9, 40, 0)};
        gates.Init();
    }
    void TearDown() override {
        gates.Clear();
        State().SetTrigger(nullptr);
        GalaxyObjectsTest::TearDown();
    }
    // Gates tick once a second, so 1 s of engine time is enough here, where the mines are given 2
    // s.
    void TickAt(Vector2 pos) {
        room.ship.pos = pos;
        Seconds(1.0f);
        gates.Update();
    }

    GalaxyPortalManager gates{&room};
    std::vector<std::string> events;
};

TEST_F(GateTest, NoticeFromBelow25UntilBeyond30) {
    ASSERT_EQ(gates.GetAll().Count(), 2);
    EXPECT_EQ(gates.Get(1)->Coord(), Vector2(40.0f, 0.0f));
    EXPECT_EQ(gates.Get(0)->gameObject()->name(), "portal");
    // The search needs a distance below 25, so exactly 25 posts nothing and 24.9 takes the notice.
    // The holder then stays up to and including 30 and goes at 30.01, which leaves a band of 5
    // where a moving ship causes no repeated show and hide.
    TickAt(Vector2(-25.0f, 0.0f));
    EXPECT_TRUE(events.empty());
    TickAt(Vector2(-24.9f, 0.0f));
    EXPECT_EQ(State().trigger(), gates.Get(0));
    TickAt(Vector2(0.0f, 30.0f));
    EXPECT_EQ(State().trigger(), gates.Get(0));
    TickAt(Vector2(0.0f, 30.01f));
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"show 8", "hide"}));
}

TEST_F(GateTest, OtherHoldersBlockAndClearMarkIsSilent) {
    OtherHolder port(1);
    State().SetTrigger(&port);
    TickAt(Vector2(40.0f, 1.0f));
    EXPECT_EQ(State().trigger(), &port);
    EXPECT_TRUE(events.empty());
    State().SetTrigger(nullptr);
    TickAt(Vector2(40.0f, 1.0f));
    EXPECT_EQ(events, (std::vector<std::string>{"show 9"}));
    // Pausing gives up the trigger without posting a hide, so the event list still has its single
    // entry.
    gates.Pause();
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_EQ(events.size(), 1u);

    room.hasShip = false;
    TickAt(Vector2(40.0f, 1.0f));
    EXPECT_EQ(State().trigger(), nullptr) << "no ship finds nothing";
}

TEST_F(GateTest, ProtectDistanceAndTickInterval) {
    // The first point is 24 from gate 0 and 16 from gate 1, which is too near. The second is about
    // 29.5 and 36.8 away, so it is clear of both.
    EXPECT_FALSE(gates.CheckAllOutOfProtectDistance(Vector2(24.0f, 0.0f)));
    EXPECT_TRUE(gates.CheckAllOutOfProtectDistance(Vector2(14.0f, 26.0f)));
    room.ship.pos = Vector2(1.0f, 0.0f);
    Frames(7, 0.125f);
    gates.Update();
    EXPECT_TRUE(events.empty()) << "0.875 s after Init";
    // The eighth frame completes the second: 8 * 0.125 = 1.0. The early Update must not restart
    // the waiting time, or the gate would not be found here.
    Frames(1, 0.125f);
    gates.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"show 8"}));
}

}  // namespace
}  // namespace game::testing
