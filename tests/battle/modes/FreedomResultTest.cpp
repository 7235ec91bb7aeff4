/*
 * Drives free battles to their end and checks which result is sent, to which server and with which
 * values. A test fills the script's data, starts a sub-type, and ends the battle either by a
 * condition met while stepping or by posting FreedomBattleEnd, which acts at once. The messages
 * are then read back from logicRequests and battleRequests. Galaxy results take their ids from the
 * kept replies in `room`, so a test fills those before the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/units/FreedomBattleModeCtrl.h"
#include "battle/units/ResultReports.h"
#include "config/CSVGlobalParam.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/gens_activity.pb.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/modes/KeptChallenges.h"
#include "tests/battle/modes/ModeKit.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;

class FreedomResultTest : public ModeTest {
protected:
    // The reference cast throws std::bad_cast when the running battle is of another mode, so call
    // this only after a free battle has started.
    FreedomBattleModeCtrl& Mode() const { return dynamic_cast<FreedomBattleModeCtrl&>(*mgr->GetModelCtrl()); }
};

TEST_F(FreedomResultTest, ATimeLimitedLevelPostsTheTimeEveryNinthStepAndIsLostWhenTimeIsUp) {
    AddDuel();
    EventRecorder events;
    events.Listen<int32_t, int32_t>(GameEventID::DungeonTime, "DungeonTime");
    StartFreedom(11);
    EXPECT_EQ(Mode().GetResultCtrl()->DungeonTime(), 60000);

    RunUntil([&] { return Paused(); }, 600);

    // 120 ms steps reach 1000 ms at the ninth step; the remainder is dropped each time.
    ASSERT_GE(events.lines.size(), 2u);
    EXPECT_EQ(events.lines[0], "DungeonTime 1080 60000");
    EXPECT_EQ(events.lines[1], "DungeonTime 2160 60000");
    // The first time check at or past 60000 ms: 56 checks of 1080 ms make 60480.
    EXPECT_EQ(events.lines.back(), "DungeonTime 60480 60000");
    // Eight steps make only 960 ms, so a check needs nine; 56 checks are 56 * 9 = 504 steps, and
    // 504 * 120 ms gives the 60480 ms sent as stickTime.
    EXPECT_EQ(Steps(), 504);
    const auto result = logicRequests->Only<pb::C2SNotifyBattleResult>();
    EXPECT_FALSE(result.result());
    EXPECT_EQ(result.chapterId(), 11);
    EXPECT_EQ(result.completePercent(), 100);
    EXPECT_EQ(result.round(), 1);
    EXPECT_EQ(result.stickTime(), 60480);
}

TEST_F(FreedomResultTest, AGuildBossAlwaysCountsTimeAndALevelWithoutTimeNeverLosesByIt) {
    AddDuel();
    // Level 10 has no Time, so it is the sub-type that makes the time count. A limit of 0 means no
    // limit: 20 steps are 2400 ms, past two time checks, and the battle goes on.
    StartFreedom(10, EFreedomSubType::UnionBoss);
    EXPECT_TRUE(Mode().GetResultCtrl()->CheckShowTime());
    EXPECT_EQ(Mode().GetResultCtrl()->DungeonTime(), 0);
    Step(20);
    EXPECT_FALSE(Paused());
}

TEST_F(FreedomResultTest, VictoryIsTestedBeforeDefeatAndTheResultIsReportedOnce) {
    AddDuel();
    StartFreedom(10);
    // Both main ships are gone before the check at step 5, so victory code 3 and defeat code 1
    // hold together and the order of the tests decides.
    Kill(0);
    Kill(1);
    RunUntil([&] { return Paused(); }, 10);
    EXPECT_EQ(Steps(), 5);
    EXPECT_TRUE(logicRequests->Only<pb::C2SNotifyBattleResult>().result());

    GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, false);
    EXPECT_EQ(logicRequests->All<pb::C2SNotifyBattleResult>().size(), 1u);
}

TEST_F(FreedomResultTest, TheBackButtonsEndEventLosesTheBattle) {
    AddDuel();
    StartFreedom(10);
    GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, false);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(logicRequests->Only<pb::C2SNotifyBattleResult>().result());
    EXPECT_THAT(hooks.screens, ::testing::Contains("dispose airship/airShip"));
}

TEST_F(FreedomResultTest, ADestroyedGuildBossReportsItsWholeStartingHpAndNoShield) {
    script.AddShip(EFactionType::Defense, 0, 1000, 100, OWN_PLAYER);
    // The boss is not a main ship here, hence level 12, whose victory code is 4 and not the
    // main-ship code 3 of level 10.
    script.AddShip(EFactionType::Attacker, 0, 5000, 300).IsMain = false;
    script.data->BossId = 77;
    StartFreedom(12, EFreedomSubType::UnionBoss);
    Kill(1);
    RunUntil([&] { return Paused(); }, 10);

    const auto result = logicRequests->Only<pb::C2SGensBossBattleResult>();
    EXPECT_EQ(result.bossId(), 77);
    EXPECT_EQ(result.reduceHp(), 5000);
    EXPECT_EQ(result.shield(), 0);
}

TEST_F(FreedomResultTest, AGuildBossStillStandingReportsWhatItLost) {
    script.AddShip(EFactionType::Defense, 0, 1000, 100, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 0, 5000, 300);
    StartFreedom(10, EFreedomSubType::UnionBoss);
    // The loss reported is 5000 - 3500 = 1500. The shield is sent as what is left, so the
    // untouched 300 from AddShip() comes back.
    ShipOf(1)->SetHP(3500);
    GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, false);

    const auto result = logicRequests->Only<pb::C2SGensBossBattleResult>();
    EXPECT_EQ(result.reduceHp(), 1500);
    EXPECT_EQ(result.shield(), 300);
}

TEST_F(FreedomResultTest, AOnePlayerRoomSendsNoTeamAndNoDamagePercent) {
    AddDuel();
    script.AddPlayer(OWN_PLAYER, EFactionType::Defense);
    script.data->roomId = 99;
    StartFreedom(10, EFreedomSubType::MultiPlayer);
    GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, true);

    const auto result = logicRequests->Only<pb::C2SNotifyDoubleChallengeResult>();
    EXPECT_EQ(result.result(), 1);
    EXPECT_EQ(result.chapterId(), 10);
    EXPECT_FALSE(result.team());
    EXPECT_EQ(result.roomSrl(), 99);
    EXPECT_EQ(result.damagePercent(), 0.0f);
}

TEST(DamagePercentTest, TheShareIsRoundedToThreeDecimalsHalvesToEvenAndNoDamageGivesZero) {
    // 1/16 is 0.0625 and 3/16 is 0.1875, both exact in binary, so they are true ties at the third
    // decimal. The even neighbours are 0.062 and 0.188, or 6.2 and 18.8 percent; rounding halves
    // up would give 6.3 for the first.
    EXPECT_FLOAT_EQ(ResultReports::DamagePercent(1, 16), 6.2f);
    EXPECT_FLOAT_EQ(ResultReports::DamagePercent(3, 16), 18.8f);
    EXPECT_FLOAT_EQ(ResultReports::DamagePercent(1, 2), 50.0f);
    EXPECT_EQ(ResultReports::DamagePercent(0, 0), 0.0f);
    EXPECT_EQ(ResultReports::DamagePercent(5, 0), 0.0f);
}

// Each galaxy sub-type's message goes to the battle server with the kept reply's values.
TEST_F(FreedomResultTest, GalaxySubTypesSendTheirMessagesFromTheKeptReplies) {
    room.starPort.emplace().SetPortId(5);
    room.npc.emplace().SetNpcSrl(6);
    room.planet.emplace().SetSrlId(7);
    room.mine.emplace().SetMineSrlId(8);
    room.entrust.emplace().SetChapaterId(9);
    const EFreedomSubType subTypes[] = {EFreedomSubType::Galaxy, EFreedomSubType::GalaxyNPC,
                                        EFreedomSubType::GalaxyPlanet, EFreedomSubType::GalaxyMine,
                                        EFreedomSubType::Entrust};
    AddDuel();
    for (EFreedomSubType subType : subTypes) {
        // Closes the battle of the previous round. The request logs are kept over the whole loop,
        // so each message type has to turn up once among the results of all five sub-types.
        mgr->DisposeBattle(false);
        StartFreedom(10, subType);
        GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, true);
    }
    EXPECT_EQ(battleRequests->Only<pb::C2SStarPortChallengeResult>().portId(), 5);
    EXPECT_EQ(battleRequests->Only<pb::C2SStarPortChallengeResult>().result(), 1);
    EXPECT_EQ(battleRequests->Only<pb::C2SGalaxyNPCChallengeResult>().npcSrl(), 6);
    EXPECT_EQ(battleRequests->Only<pb::C2SGalaxyPlanetChallengeResult>().srlId(), 7);
    EXPECT_EQ(battleRequests->Only<pb::C2SChallengeMonsterMineResult>().mineSrlId(), 8);
    EXPECT_EQ(battleRequests->Only<pb::C2SNotifyEntrustChapterResult>().chapterId(), 9);
    EXPECT_TRUE(logicRequests->requests.empty());
}

TEST_F(FreedomResultTest, AGalaxyResultWithoutItsKeptReplySendsNothing) {
    AddDuel();
    StartFreedom(10, EFreedomSubType::GalaxyNPC);
    // room.npc is empty, so the mode gets a null reply and has no id to send. The battle must
    // still end.
    GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, true);
    EXPECT_TRUE(battleRequests->requests.empty());
    EXPECT_TRUE(Paused());
}

TEST_F(FreedomResultTest, TheNewAccountLevelIsReportedAsWonAfterTheStoryPlays) {
    // Cuts the closing brace off the kit's parameter rows to append one more row, which names
    // level 10 as the new account's battle. This relies on the brace being the last character.
    Load<CSV::CSVGlobalParam>(std::string(kGlobalParams).substr(0, std::string(kGlobalParams).size() - 1) +
                              ", Row{ ID = 9, Type = 3, Key = 'NewAccountBattle', Value = '10' } }");
    std::function<void()> story;
    auto& luaEvents = Gameplay::CSCalLuaEventCenter::Instance();
    // Keeps the callback instead of running it, so that the test can separate what happens before
    // the story's end from what happens after it.
    luaEvents.onPlayPlot = [&](std::function<void()> action) { story = std::move(action); };
    AddDuel();
    StartFreedom(10);
    GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, false);
    EXPECT_TRUE(logicRequests->requests.empty());
    ASSERT_TRUE(story);

    // The battle is gone before the story ends, so the callback must report without it. The posted
    // end said lost, yet the level is sent as won.
    mgr->DisposeBattle(false);
    story();
    EXPECT_TRUE(logicRequests->Only<pb::C2SNotifyBattleResult>().result());
    luaEvents.onPlayPlot = nullptr;
}

TEST_F(FreedomResultTest, TheDamageTestClosesTheBattleAndOpensTheLuaResultSendingNothing) {
    int resultPanels = 0;
    auto& luaEvents = Gameplay::CSCalLuaEventCenter::Instance();
    luaEvents.openDamageTestResultPanel = [&] { resultPanels += 1; };
    AddDuel();
    StartFreedom(10, EFreedomSubType::DamageTest);
    Kill(1);
    // The end closes the battle, so the wait is for GetIsBattleInit() to turn false and not for a
    // pause.
    RunUntil([&] { return !mgr->GetIsBattleInit(); }, 10);
    EXPECT_EQ(resultPanels, 1);
    EXPECT_TRUE(logicRequests->requests.empty());
    EXPECT_TRUE(battleRequests->requests.empty());
    luaEvents.openDamageTestResultPanel = nullptr;
}

TEST_F(FreedomResultTest, AFastMineFightSendsItsResultThenClosesTheBattleOnce) {
    room.mine.emplace().SetMineSrlId(8);
    AddDuel();
    script.data->DungeonID = 10;
    // The data is handed to the back-fight logic before the start. The end of the fight leaves
    // that state again, which IsBackFight() shows below.
    mgr->backFightLogic().SetBackData(script.data);
    mgr->InitGalaxyFreeFast(script.data, EFreedomSubType::GalaxyMine);
    Step();
    GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, false);
    // Contradicts the first event: a second message or a result of 1 would show that it was still
    // heard.
    GameEventCenter::Instance().Post(GameEventID::FreedomBattleEnd, true);

    const auto result = battleRequests->Only<pb::C2SChallengeMonsterMineResult>();
    EXPECT_EQ(result.mineSrlId(), 8);
    EXPECT_EQ(result.result(), 0);
    EXPECT_FALSE(mgr->GetIsBattleInit());
    EXPECT_FALSE(mgr->backFightLogic().IsBackFight());
    EXPECT_TRUE(logicRequests->requests.empty());
}

TEST_F(FreedomResultTest, ABattleOfTheTimeLimitCountsDamagePerSecondFromTheFirstDamage) {
    AddDuel();
    script.AddPlayer(OWN_PLAYER, EFactionType::Defense);
    StartFreedom(11);
    Step(9);
    // Nine steps in a row hold one time check. The first check finds no damage and leaves -1, the
    // next finds 500 and starts the count at 0, and the last 18 steps hold two checks that bring
    // it to 2.
    EXPECT_EQ(Mode().GetResultCtrl()->DpsTimeCount(), -1);
    factory.statistics->GetPlayer()->damageValue = 500;
    Step(9);
    EXPECT_EQ(Mode().GetResultCtrl()->DpsTimeCount(), 0);
    Step(18);
    EXPECT_EQ(Mode().GetResultCtrl()->DpsTimeCount(), 2);
}

}  // namespace
}  // namespace game::battletest
