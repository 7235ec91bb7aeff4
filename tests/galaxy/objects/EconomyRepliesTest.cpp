// The economy's replies: how each updates the player state, the map and the Lua side.

#include <gtest/gtest.h>

#include "tests/galaxy/objects/EconomyFixture.h"

namespace game::testing {
namespace {

// Runs the replies as a table over one shared map, and the order of the cases matters: the name
// given by "planet information" is what "lost planet challenge" expects to find unchanged. A case
// moved or removed may break the one after it.
TEST_F(EconomyTest, RepliesUpdateTheState) {
    // Without this the world returns no planets, and the replies could not reach the planet on the
    // map.
    economyWorld.planets = &planets;
    pb::ProtoPlanetInfo onMap;
    // Id 1 is the row of the planet table, and srlId 77 is the key by which planets.Get finds the
    // planet.
    onMap.SetPlanetId(1);
    onMap.SetSrlId(77);
    planets.Init({onMap});
    pb::ProtoFighterInfo renewed = Fighter(kOwnPlayer);
    // Serves as a mark: own has no licence count set, so a record that reads 9 was taken from the
    // reply.
    renewed.SetBattleLicenceCnt(9);
    // The last case captures this by reference, so it sees the record that the loop sets just
    // before that case runs.
    std::shared_ptr<pb::ProtoFighterInfo> before;
    const auto renewedRecord = [] { return State().MyFightInfo && State().MyFightInfo->battleLicenceCnt() == 9; };

    struct Case {
        const char* name;
        std::function<void()> reply;
        std::vector<std::string> heard;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"port purchase",
         [&] {
             // The reply carries port 2 with status 5. In the list of ports 1 and 2 the second
             // entry has to change and the first keep its 0, which shows that the port is matched
             // by id.
             pb::ProtoStarPortInfo port;
             port.SetId(2);
             port.SetStatus(5);
             State().StarPortInfos =
                 std::make_shared<std::vector<pb::ProtoStarPortInfo>>(std::vector{StarPort(1), StarPort(2)});
             pb::S2CBuyStarPortItem reply;
             reply.SetStarPortInfo(port);
             reply.SetMyFighterInfo(renewed);
             State().RefreshBuyStarPort(reply);
         },
         {},
         [&] {
             EXPECT_EQ((*State().StarPortInfos)[1].status(), 5);
             EXPECT_EQ((*State().StarPortInfos)[0].status(), 0);
             EXPECT_TRUE(renewedRecord());
         }},
        {"planet information",
         [&] {
             pb::ProtoPlanetInfo planet = onMap;
             planet.SetPlanetName("新星");
             pb::S2CGetGalaxyPlanetInfo reply;
             reply.SetInfo(planet);
             State().ReceivePlanetAllInfo(reply);
         },
         {"receivePlanetInfo()"},
         [&] {
             // A failed ASSERT returns from this lambda alone, so the remaining cases still run.
             ASSERT_NE(State().galaxyPlanetMaxInfo, nullptr);
             EXPECT_EQ(State().galaxyPlanetMaxInfo->planetName(), "新星");
             EXPECT_EQ(planets.Get(77)->Data->planetName(), "新星") << "the planet on the map is reset";
         }},
        {"lost planet challenge",
         [&] {
             pb::ProtoPlanetInfo planet = onMap;
             planet.SetPlanetName("lost");
             pb::S2CGalaxyPlanetChallengeResult reply;
             // Result 0 is a lost challenge: the reply is kept for the Lua side, but its planet,
             // named "lost", is not put on the map.
             reply.SetResult(0);
             reply.SetPlanetInfo(planet);
             State().ReceivePlanetChallengeResult(reply);
         },
         {"receivePlanetChallengeResult()"},
         [&] {
             ASSERT_NE(State().galaxyPlanetChallengeResult, nullptr);
             EXPECT_EQ(planets.Get(77)->Data->planetName(), "新星");
         }},
        {"won planet challenge",
         [&] {
             pb::ProtoPlanetInfo planet = onMap;
             planet.SetPlanetName("won");
             pb::S2CGalaxyPlanetChallengeResult reply;
             // The same reply with result 1 does replace the planet's data on the map, so the name
             // turns to "won".
             reply.SetResult(1);
             reply.SetPlanetInfo(planet);
             State().ReceivePlanetChallengeResult(reply);
         },
         {"receivePlanetChallengeResult()"},
         [&] { EXPECT_EQ(planets.Get(77)->Data->planetName(), "won"); }},
        {"defence history",
         [] { State().ReceivePlanetDefendHistory({}); },
         {"receivePlanetHistory()"},
         [] { EXPECT_NE(State().galaxyPlanetHistory, nullptr); }},
        {"level up",
         [] { State().ReceivePlanetItemLeveUp({}); },
         {"receivePlanetItemLevelUp()"},
         [] { EXPECT_NE(State().galaxyItemLeveUp, nullptr); }},
        {"planet purchase",
         [&] {
             State().galaxyPlanetMaxInfo = std::make_shared<pb::ProtoPlanetInfo>();
             // Both products start with 10 left and the reply brings 7 for product 5, so the pair
             // has to read 10 and 7. An update by position or of the whole list would show up
             // here.
             State().galaxyPlanetMaxInfo->shopItems() = {ShopItem(4, 10), ShopItem(5, 10)};
             pb::S2CBuyPlanetItem reply;
             reply.SetShopItemInfo(ShopItem(5, 7));
             reply.SetMyFighterInfo(renewed);
             reply.SetTodayTaxNum(30);
             State().ReceivePlanetItemBuy(reply);
         },
         {},
         [&] {
             const auto& items = State().galaxyPlanetMaxInfo->shopItems();
             EXPECT_EQ(std::pair(items[0].leftCnt(), items[1].leftCnt()), std::pair(10, 7));
             EXPECT_EQ(State().galaxyPlanetMaxInfo->todayTaxNum(), 30);
             EXPECT_TRUE(renewedRecord());
         }},
        {"planet purchase without a planet asked for",
         [&] {
             // No planet was asked for, so there is no shop to update. The reply must not create
             // one, yet the own record in it still counts.
             State().galaxyPlanetMaxInfo = nullptr;
             pb::S2CBuyPlanetItem reply;
             reply.SetShopItemInfo(ShopItem(5, 7));
             reply.SetMyFighterInfo(renewed);
             State().ReceivePlanetItemBuy(reply);
         },
         {},
         [&] {
             EXPECT_EQ(State().galaxyPlanetMaxInfo, nullptr);
             EXPECT_TRUE(renewedRecord());
         }},
        {"recycle",
         [&] {
             pb::S2CRecycleMine reply;
             reply.SetMyFighterInfo(renewed);
             State().ReceiveRecycle(reply);
         },
         {"receiveRecycle()"},
         [&] {
             EXPECT_NE(State().galaxyRecycleMine, nullptr);
             EXPECT_TRUE(renewedRecord());
         }},
        {"recycle reply without the own record keeps it",
         [&] { State().ReceiveRecycle({}); },
         {"receiveRecycle()"},
         [&] { EXPECT_EQ(State().MyFightInfo, before); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy of own, otherwise a 9 left by an earlier reply would
        // satisfy renewedRecord. before shares the pointer with State, so the last case can tell
        // that the record was kept and not replaced by an equal one.
        before = State().MyFightInfo = std::make_shared<pb::ProtoFighterInfo>(own);
        TakeHeard();
        c.reply();
        // Compared even where the expected list is empty: the two purchase replies must not call
        // any of the recorded Lua callbacks.
        EXPECT_EQ(TakeHeard(), c.heard) << c.name;
        c.check();
    }
}

// An empty reply meets a null port list: there is nothing to merge, the bag refresh is still
// posted once, and the own record stays in place because the reply brings none.
TEST_F(EconomyTest, PortPurchasePostsTheBagRefreshEvenWithoutRecords) {
    State().StarPortInfos = nullptr;
    State().RefreshBuyStarPort({});
    EXPECT_EQ(bagRefreshes, 1);
    EXPECT_EQ(State().MyFightInfo->playerId(), kOwnPlayer);
}

}  // namespace
}  // namespace game::testing
