// The galaxy manager's commands and queries: go-to inside the galaxy or as a run to another
// one, the challenge protection, the bag figures, the marks, and the queries outside a room.
#include <gtest/gtest.h>

#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVStellarMonsteConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRunMgr.h"
#include "platform/engine/Time.h"
#include "platform/lua/Bindings.h"
#include "platform/lua/State.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

// Tests of commands enter galaxy 5 with port 7 and read the orders that reach the fake ship; the
// others use a plain room or none, since many queries must answer in both states.
class GalaxyCommandsTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        // Values arrive as text. The two times are in milliseconds, so they show up as 30 s and 5
        // s in the protection test, and the fraction of 50.5 is there to show that the load per
        // grid is truncated.
        LoadGlobals(
            "{ Row{ ID = 1, Type = 1, Key = 'GalaxyShipSaveTime', Value = '10' },"
            "  Row{ ID = 2, Type = 1, Key = 'GalaxyFailGuardTime', Value = '30000' },"
            "  Row{ ID = 3, Type = 1, Key = 'MineInteractiveCD', Value = '5000' },"
            "  Row{ ID = 4, Type = 1, Key = 'GalaxyCargoLoadNum', Value = '50.5' } }");
        Load<CSV::CSVGalaxyPortConfig>("{ [7] = Row{ ID = 7, GalaxyID = 5, Radius = 40, Coordinate = { 70, 80 } } }");
    }
    FakeOwnShip& Ship() { return *fleets->ship; }
    // Plays the entry in order: the start, the general info naming galaxy 5, the room reply with
    // its port and mines, the doors, then frames. The room counts as entered only when IsOn is
    // checked after that. The helper returns void because the ASSERT macros require it, and a
    // failed one ends the helper, not the calling test.
    void EnterWithPort7(const std::vector<pb::ProtoGalaxyMineInfo>& mines = {}) {
        ASSERT_TRUE(Manager().StartEnterGalaxy(0));
        pb::S2CGetAllGalaxyInfo info;
        info.SetLastEnterGalxy(5);
        Manager().ResGetAllInfo(info);
        pb::S2CEnterGalaxyRoom reply = EnterReply();
        pb::ProtoStarPortInfo port;
        port.SetId(7);
        reply.starPortInfos().push_back(port);
        reply.mineInfos() = mines;
        Manager().ResEnterRoom(reply);
        Manager().ResGetAllDoors(doors);
        Frames();
        ASSERT_TRUE(Room().IsOn);
        // Tests dereference this port without a check of their own.
        ASSERT_NE(Room().Ports->Get(7), nullptr);
    }
};

TEST_F(GalaxyCommandsTest, GotoPortMovesInsideTheGalaxyOrRunsToTheTableCoordinateOfAnother) {
    EnterWithPort7();
    std::vector<std::string> banners;
    Collect(GameEventID::RunFindPath, banners);
    // Taken from the room's port, since a go-to inside the galaxy aims at what the room shows and
    // not at the table's coordinate.
    const engine::Vector2 portAt = Room().Ports->Get(7)->Coord();
    // Galaxy 0 and the current galaxy 5 must both count as "here" and move the ship directly.
    for (const int32_t here : {0, 5}) {
        Manager().GotoPort(7, here);
        // Fatal on purpose: back() on an empty list would be undefined.
        ASSERT_FALSE(Ship().moves.empty());
        EXPECT_EQ(Ship().moves.back().coord, portAt) << here;
        // Radius 40 plus 15, taken as a squared distance.
        EXPECT_FLOAT_EQ(Ship().moves.back().sqrDistance, 55.0f) << here;
    }
    const size_t moves = Ship().moves.size();
    // Galaxy 12 is not the current one, so the command becomes an automatic run and no move is
    // ordered directly.
    Manager().GotoPort(7, 12);
    EXPECT_EQ(Manager().RunMgr.TgtGalaxyId(), 12);
    EXPECT_TRUE(Manager().RunMgr.IsAuto());
    // The run has no route from 5 to 12 in this table, so the ship stays; the goal is the table's.
    EXPECT_EQ(Ship().moves.size(), moves);
    // Two direct go-tos and the run: each announced itself once.
    EXPECT_EQ(banners.size(), 3u);
    // Another go-to switches the run off first.
    Manager().GotoSun(3);
    EXPECT_FALSE(Manager().RunMgr.IsAuto());
    // The sun sits at the origin of the galaxy, so the goal is (0, 0) whatever the id.
    EXPECT_EQ(Ship().moves.back().coord, engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Ship().moves.back().sqrDistance, 30.0f);
}

TEST_F(GalaxyCommandsTest, GotoMineForAMineTheRoomDoesNotShowDoesNothingAtAll) {
    EnterWithPort7();
    std::vector<std::string> banners;
    Collect(GameEventID::RunFindPath, banners);
    // The mine is looked up in the room before the galaxy is compared. Even with galaxy 12 named,
    // no run starts, which the target of 0 confirms.
    Manager().GotoMine(4, 12);
    Manager().GotoPlanet(99);
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(Ship().moves.empty());
    EXPECT_EQ(Manager().RunMgr.TgtGalaxyId(), 0);
}

TEST_F(GalaxyCommandsTest, GotoMineAnnouncesTheRunBeforeTheShipMovesOtherGoTosAfter) {
    Load<CSV::CSVGalaxyMineConfig>("{ [9] = Row{ ID = 9, Type = 2, MineRange = 12, ModelPath = 'mine.prefab' } }");
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(9);
    mine.SetLeftCnt(5);
    mine.MutablePos().SetX(30.0f);
    EnterWithPort7({mine});
    ASSERT_NE(Room().Mines->Get(9), nullptr);
    // Holds the number of ship moves already made at the moment each banner is raised, which turns
    // the order of the two effects into numbers.
    std::vector<size_t> movesAtBanner;
    // Kept in a variable because the same delegate is needed to unregister. It captures locals by
    // reference, so it must be gone from the event centre before the test returns.
    engine::Delegate<void(const std::string&)> banner(
        [&](const std::string&) { movesAtBanner.push_back(Ship().moves.size()); });
    GameEventCenter::Instance().RegisterEvent(GameEventID::RunFindPath, banner);
    Manager().GotoMine(9, 0);
    ASSERT_EQ(Ship().moves.size(), 1u);
    // The mine's range of 12 is used as it stands, without the 15 added for a port.
    EXPECT_FLOAT_EQ(Ship().moves.back().sqrDistance, 12.0f);
    Manager().GotoPort(7, 0);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::RunFindPath, banner);
    // The mine's banner saw 0 moves, so it came before its move. The port's banner saw 2, the
    // mine's move and its own, so it came after.
    EXPECT_EQ(movesAtBanner, (std::vector<size_t>{0, 2}));
}

TEST_F(GalaxyCommandsTest, ALostFightProtectsTheLoserUntilGameTimePlusTheGuard) {
    // 400 x 0.25 s brings the clock to about 100 s. Starting well above zero separates "now plus
    // the guard" from the guard alone.
    Frames(400, 0.25f);
    const float now = engine::Time::time();
    ASSERT_NEAR(now, 100.0f, 0.1f);
    // Player id 0 gets no protection entry, so its time stays 0.
    Manager().SetChallengeTime(0, true);
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(0), 0.0f);
    Manager().SetChallengeTime(42, true);
    // 30000 ms become 30 s on top of the current game time.
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(42), now + 30.0f);
    // A won mine fight protects the own player for the mine cool-down; a lost one for the guard.
    GalaxyPlayerManager::Instance().MyFightInfo = std::make_shared<pb::ProtoFighterInfo>(Fighter(1));
    pb::S2CChallengeMonsterMineResult won;
    won.SetResult(1);
    Manager().OnChallengeMonsterMineResult(won);
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(1), now + 5.0f);
    pb::S2CGalaxyNPCChallengeResult npcWon;
    npcWon.SetResult(1);
    Manager().OnGalaxyNpcChallengeResult(npcWon);
    // A won NPC fight grants nothing of its own and leaves the 5 s from the mine untouched.
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(1), now + 5.0f);
    // A default result is not 1, so it counts as lost and the longer guard replaces the mine's
    // cool-down.
    Manager().OnGalaxyNpcChallengeResult(pb::S2CGalaxyNPCChallengeResult{});
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(1), now + 30.0f);
}

TEST_F(GalaxyCommandsTest, TheBagLoadSumsItsItemsAndTheMaximumIsGridsTimesTheTruncatedLoadPerGrid) {
    EXPECT_EQ(Manager().GetCurGalaxyBagLoad(), 0);
    EXPECT_EQ(Manager().GetMaxGalaxyBagLoad(), 0);
    EnterGalaxy5();
    pb::ProtoFighterInfo self = Fighter(1);
    // Load times count, summed: 2 x 5 + 1 x 3 = 13.
    for (const auto& [load, count] : {std::pair{2, 5}, std::pair{1, 3}}) {
        pb::ProtoGalaxyBagItem item;
        item.SetLoad(load);
        item.SetCnt(count);
        self.bagItems().push_back(item);
    }
    UseRealFleets(self, {Fighter(2)});
    EXPECT_EQ(Manager().GetCurGalaxyBagLoad(), 13);
    EXPECT_EQ(Manager().GetMaxGalaxyBagItemGridNum(), 6);
    // 6 grids x 50 = 300. Multiplying before truncating would give 6 x 50.5 = 303.
    EXPECT_EQ(Manager().GetMaxGalaxyBagLoad(), 300);
    EXPECT_EQ(Manager().MainFleetShipSrls(), (std::vector<int64_t>{100}));
    EXPECT_EQ(Manager().FleetMainShipStatus(2), 0);
    // An unknown fleet answers with no value, so callers can tell it from a known fleet whose
    // status is 0.
    EXPECT_EQ(Manager().FleetMainShipStatus(3), std::nullopt);
    // Outside an entered room the own-fleet figures answer 0.
    Room().IsOn = false;
    EXPECT_EQ(Manager().GetMaxGalaxyBagLoad(), 0);
}

TEST_F(GalaxyCommandsTest, MarksKeepOneEntryPerGalaxyAndTheServersListReplacesThem) {
    int refreshes = 0;
    Count(GameEventID::GalaxyMarkRefresh, refreshes);
    Manager().AddGalaxyMark(3);
    Manager().AddGalaxyMark(3);
    // Neither the second add of 3 nor the removal of a galaxy that was not marked may change the
    // list.
    Manager().RemoveGalaxyMark(4);
    EXPECT_EQ(Manager().GalaxyMarkList, std::vector<int32_t>{3});
    Manager().SetGalaxyMark({9, 3});
    // The list is taken over whole and in the server's order: 9 comes first, and 3 is not moved or
    // doubled for having been marked before.
    EXPECT_EQ(Manager().GalaxyMarkList, (std::vector<int32_t>{9, 3}));
    // One refresh in total for the two adds, the removal and the replacement.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(GalaxyCommandsTest, WithoutARoomTheQueriesAnswerNeutrallyAndNoPortIsPlaced) {
    EXPECT_EQ(Manager().GetMainShipPos(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Manager().GetMainShipAngle(), 0.0f);
    EXPECT_FALSE(Manager().IsEnergyEnough());
    EXPECT_TRUE(Manager().GetMyTotalShipEnergyData().empty());
    EXPECT_FALSE(Manager().CheckNewGensGalaxyPortExist());
    // No value, rather than 0, stands for "no room" here.
    EXPECT_EQ(Manager().RoomGalaxyId(), std::nullopt);
    Manager().PlacePlayerPort(int64_t{5});
    // The port command must stop before it sends anything, not just leave its result unused.
    EXPECT_TRUE(battleRequests->requests.empty());
    // The transport paths are the exception among these queries: they answer in full without a
    // room.
    EXPECT_EQ(Manager().GetTotalGensPortTransPath(), (GalaxyManager::TransPaths{{2, {1, 2, 3, 4}}}));
}

TEST_F(GalaxyCommandsTest, TheUnionPortSkipWidensTheSourceWithItsSignAndCancelsTheFollow) {
    Manager().GensPortTransportSkip(-5, 7, 12, 3);
    const pb::C2SGensGalaxyPortSkip request = battleRequests->Only<pb::C2SGensGalaxyPortSkip>();
    // The source -5 must still be -5 in the wider field; widening it as unsigned would turn it
    // into a huge positive serial.
    EXPECT_EQ(request.fromGensPortSrlId(), -5);
    EXPECT_EQ(request.targetGensPortSrlId(), 7);
    EXPECT_EQ(request.targetGalaxyId(), 12);
    EXPECT_EQ(followCancels, 1);
}

TEST_F(GalaxyCommandsTest, ScriptsGiveAndTakeMessagesAsTables) {
    EnterGalaxy5();
    lua::State lua;
    // The bindings go in before the manager is handed over, because the script calls its methods
    // by name.
    lua::Bindings::ApplyAll(lua);
    lua.SetGlobal("manager", &Manager());
    // Three refreshes run in turn: a valid one, one with text where energy needs a number, and one
    // with a 7 in place of the table. The last two go through pcall with the manager passed by
    // hand, so the failure comes back as a value and the script reaches its final count. Lua
    // counts from 1, so energy[2] is the second ship.
    lua.DoString(
        "manager:RefreshRoomInfo({ myFighterInfo = { shipEnergy = {"
        "    { shipId = 3, shipSrlId = 30, energy = 2.5 }, { shipId = 4, shipSrlId = 40, energy = 1 } } } }) "
        "local energy = manager:GetMyTotalShipEnergyData() "
        "count, shipId, srlId, value = #energy, energy[2].shipId, energy[2].shipSrlId, energy[1].energy "
        "ok, message = pcall(manager.RefreshRoomInfo, manager,"
        "    { myFighterInfo = { shipEnergy = { { energy = 'full' } } } }) "
        "notATable = pcall(manager.RefreshRoomInfo, manager, 7) "
        "after = #manager:GetMyTotalShipEnergyData()",
        "chunk");
    EXPECT_EQ(lua.GetGlobal<int>("count"), 2);
    EXPECT_EQ(lua.GetGlobal<int>("shipId"), 4);
    EXPECT_EQ(lua.GetGlobal<int64_t>("srlId"), 40);
    EXPECT_FLOAT_EQ(lua.GetGlobal<float>("value"), 2.5f);
    // A table that does not fit the message fails the call and leaves the room data as it was.
    EXPECT_FALSE(lua.GetGlobal<bool>("ok"));
    // The message names the type and the full path to the bad field, with the index as a script
    // writes it, so the faulty entry can be found.
    EXPECT_NE(lua.GetGlobal<std::string>("message").find("ProtoGalaxyRoomInfo: myFighterInfo.shipEnergy[1].energy"),
              std::string::npos)
        << lua.GetGlobal<std::string>("message");
    EXPECT_FALSE(lua.GetGlobal<bool>("notATable"));
    // Still two ships: the table is converted in full before the room data is replaced, so a
    // failure halfway leaves nothing half written.
    EXPECT_EQ(lua.GetGlobal<int>("after"), 2);
}

TEST_F(GalaxyCommandsTest, ScriptsReachTheBossesAndThePlayerPortsThroughTheRoom) {
    // The Type column decides the outcome here: row 11 is a boss and row 12 a minion, while both
    // are reported to the room in the same way.
    Load<CSV::CSVStellarMonsteConfig>(
        "{ [11] = Row{ Id = 11, Type = 1, Radius = 5 }, [12] = Row{ Id = 12, Type = 2, Radius = 5 } }");
    Load<CSV::CSVGalaxyPlayerPortConfig>("{ [11] = Row{ ID = 11, Radius = 8 } }");
    EnterGalaxy5();
    lua::State lua;
    lua::Bindings::ApplyAll(lua);
    lua.SetGlobal("manager", &Manager());
    // Lua's pairs gives no fixed order, so the two monsters may arrive either way round and the
    // checks must not depend on it. Bosses are looked up by monster id (11), player ports by
    // serial (900).
    lua.DoString(R"(
        for srl, id in pairs({ [501] = 11, [502] = 12 }) do
            manager:OnBattleSunMonsterChange({ change = 2, monsterInfo = { monsterId = id, srlId = srl } })
        end
        manager:PlacePlayerPort({ srlId = 900, portId = 11, x = 5, y = 6, playerName = 'Ann' })
        local room = manager.Room
        local bosses = room.sunMonsters.bossMonsters
        bossCount, bossSrl, minionIndexed = bosses.Count, bosses[11].Data.srlId, bosses[12] ~= nil
        local port = room.playerPorts.playerStarPorts[900]
        owner, portX, strangers = port.Data.playerName, port:GetPortPos().x,
            room.playerPorts.playerStarPorts[901] == nil)",
                 "chunk");
    EXPECT_EQ(lua.GetGlobal<int>("bossCount"), 1);
    // Found under key 11, the monster id, while its data still carries the serial 501.
    EXPECT_EQ(lua.GetGlobal<int64_t>("bossSrl"), 501);
    EXPECT_FALSE(lua.GetGlobal<bool>("minionIndexed")) << "a minion is no boss";
    EXPECT_EQ(lua.GetGlobal<std::string>("owner"), "Ann");
    EXPECT_FLOAT_EQ(lua.GetGlobal<float>("portX"), 5.0f);
    EXPECT_TRUE(lua.GetGlobal<bool>("strangers")) << "a serial not on the map reads nil";
}

}  // namespace
}  // namespace game::testing
