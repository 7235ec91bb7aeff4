// The economy's requests: what each one encodes, which server it goes to, the recycle
// bookkeeping and the port trip task a port request finishes.

#include <gtest/gtest.h>

#include "tests/galaxy/objects/EconomyFixture.h"

namespace game::testing {
namespace {

using battletest::RequestLog;

TEST_F(EconomyTest, EachRequestEncodesItsMessage) {
    struct Case {
        const char* name;
        std::function<void(GalaxyPlayerManager&)> send;
        std::int32_t command;
        std::function<void(const RequestLog&)> check;
    };
    const auto none = [](const RequestLog&) {};
    const std::vector<Case> cases = {
        {"buy at a port", [](auto& s) { s.SendC2SBuyStarPortItem(4, 9, 3); }, 106020,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SBuyStarPortItem>();
             // The caller passes port 4, item 9 and count 3; the type 2 is filled in by the send
             // itself.
             EXPECT_EQ(std::tuple(m.portId(), m.itemId(), m.type(), m.cnt()), std::tuple(4, 9, 2, 3));
         }},
        {"port shop", [](auto& s) { s.SendC2SGetStarPortShopItemInfo(); }, 106036, none},
        {"planet shop", [](auto& s) { s.SendC2SGetPlanetShopItemInfo(); }, 106071, none},
        {"entrusts", [](auto& s) { s.SendC2SGetGalaxyEntrustInfo(); }, 106000, none},
        {"port entrusts", [](auto& s) { s.SendC2SGetStarPortEntrustInfo(6); }, 106068,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SGetStarPortEntrustInfo>().portId(), 6); }},
        {"accept", [](auto& s) { s.SendC2SAcceptEntrus(2); }, 106069,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SAcceptEntrust>().group(), 2); }},
        {"forgive", [](auto& s) { s.SendC2SForgiveEntrust(11); }, 106070,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SForgiveEntrust>().entrustId(), 11); }},
        {"line", [](auto& s) { s.SendC2SChooseGalaxyRoom(3); }, 106026,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SChooseGalaxyRoom>().line(), 3); }},
        {"planet", [](auto& s) { s.SendPlanetAllInfo(77); }, 106054,
         [](const RequestLog& log) {
             EXPECT_EQ(log.Only<pb::C2SGetGalaxyPlanetInfo>().srlId(), 77);
             // The loop stores a planet record before sending, so null here shows that asking for
             // a planet drops the previous answer.
             EXPECT_EQ(State().galaxyPlanetMaxInfo, nullptr);
         }},
        {"planet challenge", [](auto& s) { s.SendPlanetChallenge(77, 2); }, 106055,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SGalaxyPlanetChallenge>();
             // The pair type is written out because std::pair(77, 2) would deduce two ints, while
             // the id is 64 bits wide.
             EXPECT_EQ(std::pair(m.srlId(), m.type()), (std::pair<std::int64_t, std::int32_t>(77, 2)));
         }},
        {"defence history", [](auto& s) { s.SendPlanetDefendHistory(77); }, 106056,
         [](const RequestLog& log) {
             EXPECT_EQ(log.Only<pb::C2SGetGalaxyPlanetDefendHistory>().srlId(), 77);
             EXPECT_EQ(State().galaxyPlanetHistory, nullptr);
         }},
        {"planet setting",
         [](auto& s) {
             s.SendPlanetSetting(77, 5, 10, {3, 1, 2});
         },
         106063,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SPlanetShopSetting>();
             EXPECT_EQ(std::tuple(m.planetSrlId(), m.selfTaxRate(), m.otherTaxRate()),
                       (std::tuple<std::int64_t, std::int32_t, std::int32_t>(77, 5, 10)));
             EXPECT_EQ(m.openTypes(), (std::vector<std::int32_t>{3, 1, 2}));
         }},
        {"level up", [](auto& s) { s.SendPlanetItemLeveUp(77, 4); }, 106064,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SPlanetItemLevelUp>();
             EXPECT_EQ(std::pair(m.planetSrlId(), m.productId()), (std::pair<std::int64_t, std::int32_t>(77, 4)));
             EXPECT_EQ(State().galaxyItemLeveUp, nullptr);
         }},
        {"planet buy", [](auto& s) { s.SendPlanetItemBuy(77, 4, 6); }, 106065,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SBuyPlanetItem>();
             EXPECT_EQ(std::tuple(m.planetSrlId(), m.productId(), m.buyNum()),
                       (std::tuple<std::int64_t, std::int32_t, std::int32_t>(77, 4, 6)));
         }},
        {"rename", [](auto& s) { s.SendPlanetChangeName(77, "新星"); }, 106072,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SPlanetChangeName>();
             EXPECT_EQ(m.planetSrlId(), 77);
             EXPECT_EQ(m.name(), "新星");
         }},
        {"union port", [](auto& s) { s.SendGalaxyUnionPort(55); }, 106038,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SGetStarPortGensInfo>().srlId(), 55); }},
        {"recycle one", [](auto& s) { s.SendRecycleOne(301, 4); }, 106061,
         [](const RequestLog& log) {
             const auto items = log.Only<pb::C2SRecycleMine>().mineItems();
             ASSERT_EQ(items.size(), 1u);
             // The count is the 4 that was asked for, not the 5 of item 301 that the fixture puts
             // in the bag.
             EXPECT_EQ(std::pair(items[0].itemId(), items[0].itemNum()), std::pair(301, 4));
             EXPECT_EQ(State().galaxyRecycleMine, nullptr);
             // Stops the lambda before the next line would dereference a null entry; a failed
             // ASSERT in a lambda leaves just that lambda, and the loop goes on to the next row.
             ASSERT_NE(State().FindTempRecycleID(301), nullptr);
             EXPECT_EQ(State().FindTempRecycleID(301)->itemNum(), 4);
         }},
        {"recycle all: each id once, whole bag counts, absent ids left out",
         [](auto& s) {
             s.SendRecycleAll({302, 999, 301, 302});
         },
         106061,
         [](const RequestLog& log) {
             const auto items = log.Only<pb::C2SRecycleMine>().mineItems();
             ASSERT_EQ(items.size(), 2u);
             // From {302, 999, 301, 302}: 302 is taken with its bag count 2, 999 is not in the
             // bag, 301 gives 5 and the second 302 is skipped. The result follows the order of the
             // call, although the bag lists 301 first.
             EXPECT_EQ(std::pair(items[0].itemId(), items[0].itemNum()), std::pair(302, 2));
             EXPECT_EQ(std::pair(items[1].itemId(), items[1].itemNum()), std::pair(301, 5));
             EXPECT_EQ(State().galaxyRecycleMine, nullptr);
             EXPECT_EQ(State().m_Temp.size(), 2u);
         }},
        {"mine", [](auto& s) { s.SendGalaxyMine(100); }, 106019,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SGalaxyMine>().mineId(), 100); }},
    };
    for (const Case& c : cases) {
        battleSent->requests.clear();
        // Fills the four reply fields so that a null found by a check comes from the send; without
        // this, a send that forgot to clear its field would pass.
        State().galaxyPlanetMaxInfo = std::make_shared<pb::ProtoPlanetInfo>();
        State().galaxyPlanetHistory = std::make_shared<pb::S2CGetGalaxyPlanetDefendHistory>();
        State().galaxyItemLeveUp = std::make_shared<pb::S2CPlanetItemLevelUp>();
        State().galaxyRecycleMine = std::make_shared<pb::S2CRecycleMine>();
        c.send(State());
        ASSERT_EQ(battleSent->requests.size(), 1u) << c.name;
        EXPECT_EQ(battleSent->requests[0].first, c.command) << c.name;
        c.check(*battleSent);
    }
    // The logic log is not cleared in the loop, so this covers the whole table.
    EXPECT_TRUE(logicSent->requests.empty());
}

TEST_F(EconomyTest, SunOwnersGoToTheLogicServerAndQuietRequestsSendNothing) {
    // One entry is put in first, so that the count of zero further down shows the request emptying
    // the collection before a reply comes.
    State().glaxySunGens.Add(5, pb::ProtoSunInfo{});
    State().RequestGalaxySunGens();
    EXPECT_EQ(logicSent->requests.size(), 1u);
    logicSent->Only<pb::C2SGetAllGalaxySunGens>();
    EXPECT_EQ(State().glaxySunGens.Count(), 0);

    State().galaxyRecycleMine = std::make_shared<pb::S2CRecycleMine>();
    auto kept = State().galaxyRecycleMine;
    // Leaves an entry for 301 in m_Temp, which the last line of the test needs to show that a
    // recycle with nothing to send still empties it.
    State().SendRecycleOne(301, 1);
    battleSent->requests.clear();
    State().SendRecycleAll({999});
    State().SendRecycleAll({});
    State().SendC2SRefreshGalaxyEntrust(1);
    State().SendC2SGiveUpEntrust(1);
    EXPECT_TRUE(battleSent->requests.empty());
    // SendRecycleOne set this to null, so the earlier reply has to be put back before the next
    // call can be seen to leave it alone.
    State().galaxyRecycleMine = kept;
    State().SendRecycleAll({999});
    EXPECT_EQ(State().galaxyRecycleMine, kept) << "nothing recyclable leaves the last reply";
    EXPECT_TRUE(State().m_Temp.empty());
}

// The whole bag is recycled first, which records 5 of item 301 and 2 of item 302; taking 2 off the
// first leaves 3, the second is untouched, and an id that was not sent is looked up as null.
TEST_F(EconomyTest, RecycleBookkeeping) {
    State().SendRecycleAll({301, 302});
    State().ReduceTempRecycle(301, 2);
    EXPECT_EQ(State().FindTempRecycleID(301)->itemNum(), 3);
    EXPECT_EQ(State().FindTempRecycleID(302)->itemNum(), 2);
    EXPECT_EQ(State().FindTempRecycleID(303), nullptr);
}

// The task table in the fixture has row 7 of Type 2 and row 8 of Type 1, both with Param '102'.
// Task 7 with galaxy 102 therefore matches, 103 fails on the destination and task 8 on the type.
TEST_F(EconomyTest, GalaxyPortFinishesOnlyThePortTripTaskOfThatGalaxy) {
    struct Case {
        const char* name;
        std::int32_t taskId;
        std::int32_t galaxyId;
        bool finishes;
    };
    const std::vector<Case> cases = {
        {"no task", -1, 102, false},
        {"the trip to this galaxy", 7, 102, true},
        {"a trip to another galaxy", 7, 103, false},
        {"a task of another kind", 8, 102, false},
    };
    for (const Case& c : cases) {
        battleSent->requests.clear();
        economyWorld.taskId = c.taskId;
        State().SendGalaxyPort(c.galaxyId);
        const auto finished = battleSent->All<pb::C2SFinishEntrust>();
        EXPECT_EQ(finished.size(), c.finishes ? 1u : 0u) << c.name;
        // EXPECT_EQ does not stop the test, so the element is read only when there is one.
        if (c.finishes && !finished.empty()) {
            EXPECT_EQ(finished[0].entrustId(), 7);
        }
        // The galaxy window opens in all four rows, whether or not a task is finished.
        EXPECT_EQ(TakeHeard(), (std::vector<std::string>{fmt::format("openGalaxyBattleUI({0}, true)", c.galaxyId)}))
            << c.name;
    }
}

}  // namespace
}  // namespace game::testing
