// The battle server's galaxy room, view, object, skill and energy messages, and the logic
// server's galaxy lists, as the galaxy world answers them.

#include <gmock/gmock.h>

#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyLogicHandlers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRoomData.h"
#include "network/PlayerManager.h"
#include "tests/galaxy/world/GalaxyHandlersFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(GalaxyHandlersTest, AnEnterReplyBuildsTheRoomAndItsRefreshFlagOnlyRefreshesIt) {
    Load<CSV::CSVGalaxyBuffConfig>("{ [3] = Row{ ID = 3, BuffType = 3 }, [4] = Row{ ID = 4, BuffType = 3 } }");
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    pb::S2CEnterGalaxyRoom enter = EnterReply();
    enter.SetBuffId(3);
    handlers.OnS2CEnterGalaxyRoom(enter);
    ASSERT_NE(Manager().Room(), nullptr);
    Manager().ResGetAllDoors(Doors());
    Frames();
    ASSERT_TRUE(Room().IsOn);
    ASSERT_NE(Manager().CurrentGalaxyBuff(), nullptr);
    EXPECT_EQ(Manager().CurrentGalaxyBuff()->iID, 3);
    GalaxyRoom* built = &Room();
    Forget();
    fleetCalls->clear();

    enter.SetFlag(1);
    enter.SetBuffId(4);
    handlers.OnS2CEnterGalaxyRoom(enter);
    EXPECT_EQ(&Room(), built);
    ASSERT_NE(Manager().CurrentGalaxyBuff(), nullptr);
    EXPECT_EQ(Manager().CurrentGalaxyBuff()->iID, 4);
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SGetGalaxyRoomLineInfo>()});
    EXPECT_THAT(*fleetCalls, ElementsAre("Refresh"));
}

TEST_F(GalaxyHandlersTest, AnExitReplyWithTheRefreshFlagLeavesTheRoomOn) {
    EnterGalaxy5();
    pb::S2CExitGalaxyRoom exit;
    exit.SetFlag(1);
    handlers.OnS2CExitGalaxyRoom(exit);
    EXPECT_TRUE(Room().IsOn);
    exit.SetFlag(0);
    handlers.OnS2CExitGalaxyRoom(exit);
    EXPECT_FALSE(Room().IsOn);
}

TEST_F(GalaxyHandlersTest, AnNpcStopAfterLeavingTheRoomOnlyWarns) {
    EnterGalaxy5();
    Room().Exit(false);
    std::vector<std::string> warnings;
    const int token =
        engine::Debug::AddLogMessageReceived([&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.push_back(message);
        });
    pb::S2CNPCStopMove stop;
    stop.SetNpcSrlId(5);
    handlers.OnS2CNPCStopMove(stop);
    engine::Debug::RemoveLogMessageReceived(token);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("已退出房间 无法同步Npc位置"), std::string::npos);
}

TEST_F(GalaxyHandlersTest, PositionReportsSetTheFollowStateEvenWithoutARoom) {
    const int64_t self = Player::PlayerManager::Instance().GetPlayerID();
    pb::S2CChangeGalaxyPosition report;
    pb::ProtoFighterInfo& own = report.fighterInfos().emplace_back();
    own.SetPlayerId(self);
    own.SetLeaderPlayerId(self + 1);
    pb::ProtoFighterInfo& leader = report.fighterInfos().emplace_back();
    leader.SetPlayerId(self + 1);
    leader.followPlayers() = {self};
    handlers.OnS2CChangeGalaxyPosition(report);
    EXPECT_EQ(Manager().galaxyFollow.leaderPlayerId, self + 1);
    ASSERT_NE(Manager().galaxyFollow.FollowFighter(), nullptr);
    EXPECT_EQ(Manager().galaxyFollow.FollowFighter()->playerId(), self + 1);
    Manager().galaxyFollow.Clear();
}

TEST_F(GalaxyHandlersTest, TheBuffChangeSetsTheGalaxyBuff) {
    pb::S2CGalaxyBuffChange change;
    change.SetBuffId(6);
    handlers.OnS2CGalaxyBuffChange(change);
    EXPECT_NE(Manager().SceneBuff(), nullptr);
    EXPECT_EQ(Manager().CurrentGalaxyBuff(), nullptr);  // no row 6
}

TEST_F(GalaxyHandlersTest, UnionPortChangesPlaceUpdateAndRecycleAndAnotherCodeChangesNothing) {
    EnterGalaxy5();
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

    pb::S2CLocateGensGalaxyPort located;
    located.MutablePortInfo().SetSrlId(22);
    located.MutablePortInfo().SetGensPortId(1);
    handlers.OnS2CLocateGensGalaxyPort(located);
    ASSERT_NE(Room().GensPorts->Get(22), nullptr);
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

TEST_F(GalaxyHandlersTest, AMineResultOpensTheFastResultUnlessItsMineIsAFullBattle) {
    EnterGalaxy5();
    LoadGlobals(
        "{ Row{ ID = 1, Type = 1, Key = 'GalaxyFailGuardTime', Value = '5000' },"
        "  Row{ ID = 2, Type = 1, Key = 'MineInteractiveCD', Value = '2000' } }");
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
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(77), engine::Time::time() + 5.0f);

    road.steps.clear();
    result.MutableMineInfo().SetId(40);
    result.SetResult(1);
    handlers.OnS2CChallengeMonsterMineResult(result);
    EXPECT_TRUE(road.steps.empty());
    EXPECT_FLOAT_EQ(Manager().GetChallangeTime(77), engine::Time::time() + 2.0f);
}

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

TEST_F(GalaxyHandlersTest, AGalaxyChangeMergesPortsAndMinesOnlyWhenItCarriesItsStarPortList) {
    EnterGalaxy5();
    GalaxyPlayerManager& player = GalaxyPlayerManager::Instance();
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(1);
    mine.SetSrlId(100);
    mine.SetLeftCnt(3);
    player.OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(1, mine);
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
    player.OreInfos = nullptr;
    player.StarPortInfos = nullptr;
}

TEST_F(GalaxyHandlersTest, PlayerStateMessagesSetTheGalaxyPlayerAndPostTheirEvents) {
    int shopPosts = 0;
    int64_t declaring = 0;
    engine::Delegate<void()> onShop([&] { ++shopPosts; });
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

    pb::S2CFinishEntrust finished;
    finished.MutableMyFighterInfo().SetPlayerId(31);
    handlers.OnS2CFinishEntrust(finished);
    EXPECT_EQ(GalaxyPlayerManager::Instance().PlayerId(), 31);

    GameEventCenter::Instance().UnRegisterEvent(GameEventID::RefreshProtShopDesShow, onShop);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::StartDeclareBattle, onStart);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::StopDeclareBattle, onStop);
}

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
    EXPECT_THAT(road.steps, ElementsAre("common dispose"));
}

TEST_F(GalaxyHandlersTest, EnergyReachesTheRoomRecordOnlyWhileTheRoomIsOn) {
    EnterGalaxy5();
    auto own = std::make_shared<pb::ProtoFighterInfo>();
    Room().ResetMyFinghtInfo(own);
    pb::S2CCostEnergy cost;
    cost.SetCurEnergy(40.0f);
    handlers.OnS2CCostEnergy(cost);
    EXPECT_FLOAT_EQ(Room().GalaxyRoomData->myFighterInfo->curEnergy(), 40.0f);
    Room().Exit(false);
    pb::S2CRecoveryEnergy recovered;
    recovered.SetCurEnergy(100.0f);
    handlers.OnS2CRecoveryEnergy(recovered);
    EXPECT_FLOAT_EQ(Room().GalaxyRoomData->myFighterInfo->curEnergy(), 40.0f);
}

TEST_F(GalaxyHandlersTest, RoomMessagesWithoutARoomDoNothing) {
    pb::S2CAddUserScreen added;
    added.rolelist().resize(1);
    handlers.OnS2CAddUserScreen(added);
    pb::S2CGalaxyFighterChange fighter;
    fighter.MutableMyFighterInfo().SetPlayerId(5);
    handlers.OnS2CGalaxyFighterChange(fighter);
    pb::S2CStarPortGensChange change;
    change.SetChange(2);
    handlers.OnS2CStarPortGensChange(change);
    pb::S2CCostEnergy cost;
    handlers.OnS2CCostEnergy(cost);
    EXPECT_EQ(Manager().Room(), nullptr);
    EXPECT_TRUE(road.steps.empty());
    EXPECT_EQ(GalaxyPlayerManager::Instance().PlayerId(), 0);
}

class GalaxyLogicHandlersTest : public GalaxyHandlersTest {
protected:
    GalaxyLogicHandlers logicHandlers;
};

TEST_F(GalaxyLogicHandlersTest, TheGalaxyListsReachTheManagerAndThePlayerState) {
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    logicHandlers.OnS2CGetAllGalaxyInfo(info);
    EXPECT_EQ(busy.hidden, 1);
    EXPECT_EQ(Manager().EnteringGalaxyId(), 5);

    int portPosts = 0;
    int gensPosts = 0;
    int markPosts = 0;
    engine::Delegate<void(std::shared_ptr<pb::S2CGetGalaxyStarPortInfo>)> onPorts([&](auto) { ++portPosts; });
    engine::Delegate<void(std::shared_ptr<pb::S2CGetGensGalaxyPorts>)> onGens([&](auto) { ++gensPosts; });
    engine::Delegate<void()> onMark([&] { ++markPosts; });
    GameEventCenter::Instance().RegisterEvent(GameEventID::GalaxyPortInfo, onPorts);
    GameEventCenter::Instance().RegisterEvent(GameEventID::OnS2CGetGensGalaxyPorts, onGens);
    GameEventCenter::Instance().RegisterEvent(GameEventID::GalaxyMarkRefresh, onMark);
    pb::S2CGetGalaxyStarPortInfo ports;
    ports.starPorts().resize(1);
    logicHandlers.OnS2CGetGalaxyStarPortInfo(ports);
    logicHandlers.OnS2CGetGensGalaxyPorts(pb::S2CGetGensGalaxyPorts{});
    logicHandlers.SetGalaxyMark({5, 6});
    EXPECT_EQ(portPosts, 1);
    EXPECT_EQ(gensPosts, 1);
    EXPECT_EQ(markPosts, 1);
    EXPECT_THAT(Manager().GalaxyMarkList, ElementsAre(5, 6));
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::GalaxyPortInfo, onPorts);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::OnS2CGetGensGalaxyPorts, onGens);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::GalaxyMarkRefresh, onMark);
}

TEST_F(GalaxyLogicHandlersTest, TheDoorsHideTheBusyMaskAndANewRoomLeavesTheOneThatIsOn) {
    EXPECT_FALSE(logicHandlers.RoomIsOn());
    EnterGalaxy5();
    busy.hidden = 0;
    logicHandlers.OnS2CGetAllGalaxyDoors(Doors());
    EXPECT_EQ(busy.hidden, 1);
    EXPECT_TRUE(logicHandlers.RoomIsOn());
    logicHandlers.ExitRoom();
    EXPECT_FALSE(logicHandlers.RoomIsOn());
}

}  // namespace
}  // namespace game::testing
