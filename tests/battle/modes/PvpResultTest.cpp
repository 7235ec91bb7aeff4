/*
 * Runs PVP battles of several kinds (arena, friend duel, fast fight, replay) and checks what each
 * does with its result: a message to the logic or the battle server, a result screen, or a Lua
 * callback. A fight ends through a lost main ship found while stepping, or through a posted
 * AirShipPVPBattleEnd, whose flag says whether the own side won. The first end counts; a later one
 * changes nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/units/PVPModeCtrl.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "protocol/messages/arena.pb.h"
#include "protocol/messages/friend.pb.h"
#include "tests/battle/modes/KeptChallenges.h"
#include "tests/battle/modes/ModeKit.h"

namespace game::battletest {
namespace {

using ::testing::Contains;

class PvpResultTest : public ModeTest {
protected:
    PVPModeCtrl& Mode() const { return dynamic_cast<PVPModeCtrl&>(*mgr->GetModelCtrl()); }
    void StartFriend(int32_t galaxyType) {
        // The kind goes into the data before the start, as it decides which message the result
        // becomes.
        script.data->GalaxyBattleType = galaxyType;
        mgr->InitPVPBattle(script.data, OWN_PLAYER, EBattleType::PVP, EPVPBattleType::Friend, false);
        Step();
    }
};

TEST_F(PvpResultTest, BothMainShipsGoneInOneCheckIsAWinAtTheFifthStep) {
    AddDuel();
    script.data->EnemyPlayerId = "enemy";
    script.data->PVPFightType = 4;
    StartPvp();
    // Both codes of the rank row hold at the first check, and victory is tested first, as in a
    // free battle.
    Kill(0);
    Kill(1);
    RunUntil([&] { return Paused(); }, 10);

    EXPECT_EQ(Steps(), 5);
    const auto result = logicRequests->Only<pb::C2SNotifyJJCResult>();
    EXPECT_TRUE(result.success());
    EXPECT_EQ(result.attackedId(), "enemy");
    EXPECT_EQ(result.type(), 4);
    EXPECT_EQ(Mode().GetPVPBattleType(), EPVPBattleType::PVP);
    EXPECT_THAT(hooks.screens, Contains("dispose airship/airShip"));
}

TEST_F(PvpResultTest, TheOwnMainShipGoneLosesAndALaterEndEventIsIgnored) {
    AddDuel();
    StartPvp();
    Kill(0);
    RunUntil([&] { return Paused(); }, 10);
    GameEventCenter::Instance().Post(GameEventID::AirShipPVPBattleEnd, true);

    const auto results = logicRequests->All<pb::C2SNotifyJJCResult>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].success());
}

TEST_F(PvpResultTest, AFriendDuelReportsByItsGalaxyKind) {
    AddDuel();
    script.data->GalaxyPlayerId = 70;
    script.data->GalaxyEnemyId = 80;
    StartFriend(1);
    GameEventCenter::Instance().Post(GameEventID::AirShipPVPBattleEnd, false);
    // Kind 1 names winner and loser by id: the own side, 70, lost, so 80 is the winner.
    const auto galaxy = battleRequests->Only<pb::C2SNotifyGalaxyBattleResult>();
    EXPECT_EQ(galaxy.winPlayerId(), 80);
    EXPECT_EQ(galaxy.losePlayerId(), 70);

    mgr->DisposeBattle(false);
    // Kind 0 sends a friend result to the logic server. Kind 2 below sends the star port's result
    // to the battle server, with the port id of the kept reply.
    StartFriend(0);
    GameEventCenter::Instance().Post(GameEventID::AirShipPVPBattleEnd, true);
    EXPECT_TRUE(logicRequests->Only<pb::C2SFriendBattleResult>().success());

    mgr->DisposeBattle(false);
    room.starPort.emplace().SetPortId(3);
    StartFriend(2);
    GameEventCenter::Instance().Post(GameEventID::AirShipPVPBattleEnd, true);
    EXPECT_EQ(battleRequests->Only<pb::C2SStarPortChallengeResult>().portId(), 3);
}

TEST_F(PvpResultTest, AFastFightWhoseResultCameFirstShowsItAndSendsNothing) {
    AddDuel();
    auto serverResult = std::make_shared<pb::S2CNotifyGalaxyBattleResult>();
    // With the server's result stored before the end, the fight has nothing to report and only
    // shows what it was given.
    mgr->backFightLogic().SetBackResultData(serverResult);
    mgr->backFightLogic().SetBackData(script.data);
    script.data->GalaxyBattleType = 1;
    mgr->InitGalaxyEnemyBattle(script.data);
    Step();
    GameEventCenter::Instance().Post(GameEventID::AirShipPVPBattleEnd, true);

    EXPECT_FALSE(mgr->GetIsBattleInit());
    EXPECT_THAT(hooks.screens, Contains("open fightfast/fightFastResultPanel"));
    ASSERT_EQ(hooks.lastParams.size(), 1u);
    // Compares shared pointers, so the panel must get the very object stored above. any_cast
    // throws if the parameter holds another type.
    EXPECT_EQ(std::any_cast<std::shared_ptr<pb::S2CNotifyGalaxyBattleResult>>(hooks.lastParams[0]), serverResult);
    EXPECT_TRUE(battleRequests->requests.empty());
    EXPECT_FALSE(mgr->backFightLogic().IsBackFight());
}

TEST_F(PvpResultTest, AFastFightWithoutTheServersResultSendsItAndClosesTheFastFightScreen) {
    AddDuel();
    script.data->GalaxyBattleType = 1;
    script.data->GalaxyPlayerId = 70;
    script.data->GalaxyEnemyId = 80;
    mgr->InitGalaxyEnemyBattle(script.data);
    Step();
    // No server result was stored this time, so the win is sent, with the own side's 70 as the
    // winner.
    Kill(1);
    RunUntil([&] { return !mgr->GetIsBattleInit(); }, 20);

    EXPECT_EQ(battleRequests->Only<pb::C2SNotifyGalaxyBattleResult>().winPlayerId(), 70);
    EXPECT_THAT(hooks.screens, Contains("close fightfast/fightFastMain"));
}

TEST_F(PvpResultTest, AReplayOpensTheLuaReplayResultOnce) {
    int replayScreens = 0;
    auto& luaEvents = Gameplay::CSCalLuaEventCenter::Instance();
    luaEvents.openReplayPVPResult = [&] { replayScreens += 1; };
    AddDuel();
    mgr->backFightLogic().SetReplayData(script.data);
    script.data->battleType = EBattleType::PVP;
    mgr->InitReplayBattle();
    Step();
    GameEventCenter::Instance().Post(GameEventID::AirShipPVPBattleEnd, true);
    // Repeats the end to prove that the screen opens once: a second opening would bring the
    // counter to 2.
    GameEventCenter::Instance().Post(GameEventID::AirShipPVPBattleEnd, true);

    EXPECT_EQ(replayScreens, 1);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(logicRequests->requests.empty());
    EXPECT_EQ(Mode().GetPVPBattleType(), EPVPBattleType::Friend);
    luaEvents.openReplayPVPResult = nullptr;
}

}  // namespace
}  // namespace game::battletest
