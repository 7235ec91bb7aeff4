// The battle server's union-port, star-port, mine, galaxy-change, result and player-state
// messages, as the galaxy world answers them.

#include <gmock/gmock.h>

#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRoomData.h"
#include "platform/engine/Time.h"
#include "tests/galaxy/world/GalaxyHandlersFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// The handler reads the change code: 2 puts port 21 into the room, 3 finds it there and leaves it
// in place, 1 takes it out. The order of the three matters, since the update and the recycle need
// the port that the first message placed.
TEST_F(GalaxyHandlersTest, UnionPortChangesPlaceUpdateAndRecycleAndAnotherCodeChangesNothing) {
    EnterGalaxy5();
    // Both union ports below carry GensPortId 1, the ID of this row. Their SrlId, 21 and 22, is a
    // separate number and the key by which GensPorts->Get finds them.
    Load<CSV::CSVUnionGalaxyPortConfig>("{ [1] = Row{ ID = 1, Radius = 3 } }");
    pb::S2CStarPortGensChange change;
    change.MutableInfo().SetSrlId(21);
    change.MutableInfo().SetGensPortId(1);
    change.SetChange(2);
    handlers.OnS2CStarPortGensChange(change);
    ASSERT_NE(Room().GensPorts->Get(21), nullptr);
    change.SetChange(3);
    handlers.OnS2CStarPortGensChange(change);
    EXPECT_NE(Room().GensPorts->Get(21), nullptr);
    change.SetChange(1);
    handlers.OnS2CStarPortGensChange(change);
    EXPECT_EQ(Room().GensPorts->Get(21), nullptr);

    // A locate message is a second way for a union port to come into the room: it carries no
    // change code, and port 22 is there once it has been handled.
    pb::S2CLocateGensGalaxyPort located;
    located.MutablePortInfo().SetSrlId(22);
    located.MutablePortInfo().SetGensPortId(1);
    handlers.OnS2CLocateGensGalaxyPort(located);
    ASSERT_NE(Room().GensPorts->Get(22), nullptr);
    // The lost challenge has to come first, because the won one removes the port. Result 0 leaves
    // port 22 standing and result 1 recycles it, each found by GensPortSrl alone.
    pb::S2CStarPortGensChallengeResult lost;
    lost.SetResult(0);
    lost.SetGensPortSrl(22);
    handlers.OnS2CStarPortGensChallengeResult(lost);
    EXPECT_NE(Room().GensPorts->Get(22), nullptr);
    pb::S2CStarPortGensChallengeResult won;
    won.SetResult(1);
    won.SetGensPortSrl(22);
    handlers.OnS2CStarPortGensChallengeResult(won);
    EXPECT_EQ(Room().GensPorts->Get(22), nullptr);
}

// Two results run through the same handler. Mine 41 with result 0 opens the fast result, mine 40
// with result 1 does not, yet both set the time before the player's next challenge.
TEST_F(GalaxyHandlersTest, AMineResultOpensTheFastResultUnlessItsMineIsAFullBattle) {
    EnterGalaxy5();
    // The values are milliseconds while the challenge time is in seconds, so 5000 becomes time() +
    // 5 after a lost fight and 2000 becomes time() + 2 after a won one.
    LoadGlobals(
        "{ Row{ ID = 1, Type = 1, Key = 'GalaxyFailGuardTime', Value = '5000' },"
        "  Row{ ID = 2, Type = 1, Key = 'MineInteractiveCD', Value = '2000' } }");
    // The result messages below name no player. The id 77 under which the challenge time is stored
    // comes from this record, so it must be set before the handler runs.
    auto own = std::make_shared<pb::ProtoFighterInfo>();
    own->SetPlayerId(77);
    GalaxyPlayerManager::Instance().SetMineFightInfo(own);
    pb::S2CChallengeMonsterMineResult result;
    result.MutableMineInfo().SetId(41);
    result.SetResult(0);
    handlers.OnS2CChallengeMonsterMineResult(result);
    EXPECT_THAT(road.steps, ElementsAre("fast result"));
    ASSERT_NE(road.fastResult, nullptr);
    EXPECT_EQ(road.fastResult->mineInfo()->id(), 41);
    // The expected value reads the clock again after the handler has run, so the comparison holds
    // only while no time passes between the two.
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(77), engine::Time::time() + 5.0f);

    // Drops the "fast result" step, so that the empty list checked below speaks for the second
    // message alone.
    road.steps.clear();
    result.MutableMineInfo().SetId(40);
    result.SetResult(1);
    handlers.OnS2CChallengeMonsterMineResult(result);
    EXPECT_TRUE(road.steps.empty());
    // The later result replaces the earlier time instead of adding to it or keeping the longer
    // one: 5 seconds ahead becomes 2.
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(77), engine::Time::time() + 2.0f);
}

// Port 404 is named by a challenge and by its result, port 405 by a galaxy change. None of these
// messages may create a port in the room; they can only act on one it already holds.
TEST_F(GalaxyHandlersTest, AStarPortResultForAPortTheRoomDoesNotHoldChangesNothing) {
    EnterGalaxy5();
    pb::S2CStarPortChallenge challenge;
    challenge.SetChapterId(3);
    challenge.SetPortId(404);
    handlers.OnS2CStarPortChallenge(challenge);
    pb::S2CStarPortChallengeResult result;
    result.MutableStarPortInfo().SetId(404);
    handlers.OnS2CStarPortChallengeResult(result);
    EXPECT_EQ(Room().Ports->Get(404), nullptr);

    pb::S2CNotifyGalaxyChange change;
    pb::ProtoStarPortInfo port;
    port.SetId(405);
    change.starPortInfos().push_back(port);
    handlers.OnS2CNotifyGalaxyChange(change);
    EXPECT_EQ(Room().Ports->Get(405), nullptr);
}

// The same change object is sent twice, first with a mine only and then with a star port added.
// The mine's count moves from 3 to 1 on the second send, so the star-port list decides whether the
// mines are merged too.
TEST_F(GalaxyHandlersTest, AGalaxyChangeMergesPortsAndMinesOnlyWhenItCarriesItsStarPortList) {
    EnterGalaxy5();
    GalaxyPlayerManager& player = GalaxyPlayerManager::Instance();
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(1);
    mine.SetSrlId(100);
    mine.SetLeftCnt(3);
    // The vector takes its own copy of the mine, so setting the count to 1 below alters the
    // message's entry and leaves the player's at 3 until a merge.
    player.OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(1, mine);
    // Starting from null shows that the merge creates the player's star-port list when there is
    // none to merge into.
    player.StarPortInfos = nullptr;
    pb::S2CNotifyGalaxyChange change;
    mine.SetLeftCnt(1);
    change.mineInfos().push_back(mine);
    handlers.OnS2CNotifyGalaxyChange(change);
    EXPECT_EQ(player.OreInfos->front().leftCnt(), 3) << "no star-port list: nothing merged";

    pb::ProtoStarPortInfo port;
    port.SetId(7);
    change.starPortInfos().push_back(port);
    handlers.OnS2CNotifyGalaxyChange(change);
    EXPECT_EQ(player.OreInfos->front().leftCnt(), 1);
    ASSERT_NE(player.StarPortInfos, nullptr);
    EXPECT_EQ(player.StarPortInfos->front().id(), 7);
    // The player manager is a shared instance, so both lists are dropped here to keep them out of
    // the tests that follow.
    player.OreInfos = nullptr;
    player.StarPortInfos = nullptr;
}

// Each message is checked twice where it posts an event: once in the player state and once through
// the value its listener received.
TEST_F(GalaxyHandlersTest, PlayerStateMessagesSetTheGalaxyPlayerAndPostTheirEvents) {
    int shopPosts = 0;
    int64_t declaring = 0;
    engine::Delegate<void()> onShop([&] { ++shopPosts; });
    // Start stores the id as it is and stop stores it negated, so 8 and -8 tell which of the two
    // events came as well as whom it named.
    engine::Delegate<void(int64_t)> onStart([&](int64_t playerId) { declaring = playerId; });
    engine::Delegate<void(int64_t)> onStop([&](int64_t playerId) { declaring = -playerId; });
    GameEventCenter::Instance().RegisterEvent(GameEventID::RefreshProtShopDesShow, onShop);
    GameEventCenter::Instance().RegisterEvent(GameEventID::StartDeclareBattle, onStart);
    GameEventCenter::Instance().RegisterEvent(GameEventID::StopDeclareBattle, onStop);

    pb::S2CGetStarPortShopItemInfo shop;
    shop.shopItemInfos().resize(2);
    shop.SetNextRefreshTime(1234);
    handlers.OnS2CGetStarPortShopItemInfo(shop);
    EXPECT_EQ(GalaxyPlayerManager::Instance().ShopItemInfos.size(), 2u);
    EXPECT_EQ(GalaxyPlayerManager::Instance().NextRefreshTime, 1234);
    EXPECT_EQ(shopPosts, 1);

    pb::S2CStartDeclareBattleSun start;
    start.SetPlayerId(8);
    handlers.OnS2CStartDeclareBattleSun(start);
    EXPECT_TRUE(GalaxyPlayerManager::Instance().startDeclareBattle);
    EXPECT_EQ(declaring, 8);
    pb::S2CStopDeclareBattleSun stop;
    stop.SetPlayerId(8);
    handlers.OnS2CStopDeclareBattleSun(stop);
    EXPECT_FALSE(GalaxyPlayerManager::Instance().startDeclareBattle);
    EXPECT_EQ(declaring, -8);

    // The finished errand brings a fighter record, and PlayerId() answers from it afterwards.
    pb::S2CFinishEntrust finished;
    finished.MutableMyFighterInfo().SetPlayerId(31);
    handlers.OnS2CFinishEntrust(finished);
    EXPECT_EQ(GalaxyPlayerManager::Instance().PlayerId(), 31);

    // The delegates capture locals by reference, so they must be taken off the event center before
    // the test returns; a later post would otherwise write to dead variables.
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::RefreshProtShopDesShow, onShop);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::StartDeclareBattle, onStart);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::StopDeclareBattle, onStop);
}

// The loser's id 9 differs from the own id 77, so the checks would notice if the handler stored
// the wrong one. The own record has to arrive in two places, the player state and the room's data.
TEST_F(GalaxyHandlersTest, TheBattleResultKeepsTheOwnRecordInThePlayerStateAndTheRoom) {
    EnterGalaxy5();
    pb::S2CNotifyGalaxyBattleResult result;
    result.MutableMyFighterInfo().SetPlayerId(77);
    result.SetLosePlayerId(9);
    handlers.OnS2CNotifyGalaxyBattleResult(result);
    EXPECT_EQ(GalaxyPlayerManager::Instance().PlayerId(), 77);
    ASSERT_NE(Room().GalaxyRoomData->myFighterInfo, nullptr);
    EXPECT_EQ(Room().GalaxyRoomData->myFighterInfo->playerId(), 77);

    pb::S2CGalaxyPlanetChallengeResult planet;
    handlers.OnS2CGalaxyPlanetChallengeResult(planet);
    // The steps were not cleared after the battle result, so this exact match also shows that the
    // battle result recorded none.
    EXPECT_THAT(road.steps, ElementsAre("common dispose"));
}

}  // namespace
}  // namespace game::testing
