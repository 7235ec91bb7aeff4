// Field selection, the speed with pause and resume, the wave state and the kept
// main-level battle.

#include <gmock/gmock.h>

#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/manager/BattleManagerFixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using State = BaseBattleField::BattleFiledState;

class BattleManagerSpeedTest : public BattleManagerTest {};

// The second pause must not remember index 0 as the speed to return to, or the battle would stay
// paused after the resume.
TEST_F(BattleManagerSpeedTest, PauseTwiceThenResumeReturnsToTheSpeedBeforeThePause) {
    std::vector<float> announced;
    mgr->OnTimeScaleChanged + engine::Delegate<void(float)>([&](float scale) { announced.push_back(scale); });
    mgr->ChangeTimeScale(2);
    mgr->PauseBattle();
    mgr->PauseBattle();
    EXPECT_EQ(mgr->GetTimeScale(), 0.0f);
    EXPECT_EQ(mgr->GetRealTimeScale(), 2.0f);
    mgr->ResumeBattle();
    EXPECT_EQ(mgr->TimeScaleNum(), 2);
    // Three announcements for four calls: the second pause changes no speed and is not announced.
    EXPECT_THAT(announced, ElementsAre(2.0f, 0.0f, 2.0f));
}

// The pause remembers 2, and a later ChangeTimeScale(3) leaves that memory alone. So the second
// resume moves from 3 back to 2, although nothing was paused.
TEST_F(BattleManagerSpeedTest, ResumeGoesBackToTheRememberedIndexAlsoWhenNotPaused) {
    mgr->ChangeTimeScale(2);
    mgr->PauseBattle();
    mgr->ResumeBattle();
    mgr->ChangeTimeScale(3);
    mgr->ResumeBattle();
    EXPECT_EQ(mgr->TimeScaleNum(), 2);
    mgr->ChangeTimeScale(0);
    EXPECT_EQ(mgr->LastTimeScaleNum(), 2);
}

// The list "0;1;2;4" has the valid indices 0 to 3. The values tried are the neighbours on both
// sides, -1 and 4, and one far outside; index and factor both have to stay.
TEST_F(BattleManagerSpeedTest, AnIndexOutsideTheListChangesNothing) {
    mgr->ChangeTimeScale(2);
    for (int32_t index : {-1, 4, 100}) {
        mgr->ChangeTimeScale(index);
        EXPECT_EQ(mgr->TimeScaleNum(), 2);
        EXPECT_EQ(mgr->GetTimeScale(), 2.0f);
    }
}

// The manager and the field each hold an index. The field's copy must follow a plain change as
// well as a pause, which arrives there as index 0.
TEST_F(BattleManagerSpeedTest, TheCurrentFieldTakesEverySpeedChange) {
    mgr->InitPVPBattle(Data(22222), 1, EBattleType::PVP, EPVPBattleType::PVP, false);
    mgr->ChangeTimeScale(3);
    EXPECT_EQ(mgr->CurBattleField().TimeScaleNum(), 3);
    mgr->PauseBattle();
    EXPECT_EQ(mgr->CurBattleField().TimeScaleNum(), 0);
}

TEST_F(BattleManagerTest, AMainLevelStartDisposesAnotherCurrentBattleButNotItsOwn) {
    mgr->InitPVPBattle(Data(22222), 1, EBattleType::PVP, EPVPBattleType::PVP, false);
    world.journal.clear();
    mgr->InitPVEBattle(Data(MAIN_LEVEL));
    EXPECT_THAT(world.journal, Contains("PVPModeCtrl 2.Dispose"));
    // The first line belongs to the disposal, so the old battle is gone before the new start does
    // anything of its own.
    EXPECT_EQ(world.journal.front(), "PVE state off");
    EXPECT_EQ(mgr->DungeonID(), MAIN_LEVEL);

    world.journal.clear();
    mgr->InitPVEBattle(Data(MAIN_LEVEL));  // refused by the running field, nothing disposed
    // A refused start still leaves this one line, because the call is made before the field is
    // asked.
    EXPECT_THAT(world.journal, ElementsAre("StopDeclareBattleSun"));
}

// Level 200 has a row of barrier type 1 and level 999 has none. The manager logs the unknown level
// but starts it as PVE all the same; refusing it is left to the message handler for chapters.
TEST_F(BattleManagerTest, PlainChaptersAndUnknownLevelsUseThePveField) {
    mgr->InitPVEBattle(Data(CHAPTER));
    EXPECT_THAT(world.journal, Contains("open airship/airShip"));
    // Without this the field would still be running and would refuse level 999 as busy.
    mgr->DisposeBattle(false);
    mgr->InitPVEBattle(Data(999));
    EXPECT_THAT(log->Errors(), Contains(::testing::HasSubstr("level 999 has no row")));
    EXPECT_EQ(mgr->BattleType(), EBattleType::PVE);
    EXPECT_EQ(mgr->StartPlayerId(), OWN_PLAYER);
}

TEST_F(BattleManagerTest, LogicOnlyFlagBelongsToTheMainLevelField) {
    mgr->InitPVPBattle(Data(22222), 1, EBattleType::PVP, EPVPBattleType::PVP, false);
    // Set while a PVP battle is current: the manager answers true, the PVP field false. The flag
    // survives the disposal and takes effect at the main-level start below, which builds no camera
    // and opens no screen.
    mgr->SetOnlyLogicFight(true);
    EXPECT_TRUE(mgr->OnlyLogicFight());
    EXPECT_FALSE(mgr->CurBattleField().OnlyLogicFight());
    mgr->DisposeBattle(false);
    world.journal.clear();
    mgr->InitPVEBattle(Data(MAIN_LEVEL));
    EXPECT_THAT(world.journal, Contains("bridge off"));
    EXPECT_THAT(world.journal, Not(Contains("camera.Init")));
    EXPECT_THAT(world.journal, Not(Contains("open airship/airShip")));
}

TEST_F(BattleManagerTest, VirtualWaveFollowsTheLevelAndTheResult) {
    struct Case {
        bool isVirtual;
        int32_t level;
        bool isResult;
        AirShipBattleMgr::WaveState before;
        AirShipBattleMgr::WaveState after;
    };
    using W = AirShipBattleMgr::WaveState;
    // The rows spell out the rule. A virtual wave leads to nomalWave. Otherwise a main level gives
    // nomalWave with a result and virtualWave without one. A plain chapter that is not virtual
    // leaves the state as it was, with or without a result.
    const std::vector<Case> cases = {
        {true, CHAPTER, false, W::virtualWave, W::nomalWave},
        {false, MAIN_LEVEL, true, W::virtualWave, W::nomalWave},
        {false, MAIN_LEVEL, false, W::nomalWave, W::virtualWave},
        {false, CHAPTER, false, W::nomalWave, W::nomalWave},
        {false, CHAPTER, true, W::virtualWave, W::virtualWave},
    };
    for (const Case& c : cases) {
        // Brings the manager into the row's first state by the same rules: (false, MAIN_LEVEL,
        // false) gives virtualWave and (true, MAIN_LEVEL, false) gives nomalWave. The assertion
        // stops the test if that fails, since the row would then prove nothing.
        mgr->SetVirtualWave(c.before == W::virtualWave ? false : true, MAIN_LEVEL, false);
        ASSERT_EQ(mgr->GetWaveState(), c.before);
        mgr->SetVirtualWave(c.isVirtual, c.level, c.isResult);
        EXPECT_EQ(mgr->GetWaveState(), c.after) << c.isVirtual << " " << c.level << " " << c.isResult;
    }
}

// The manager can be called during any battle; a PVP battle swallows the wave call, and the PVE
// battle passes both calls on.
TEST_F(BattleManagerTest, WaveCallsReachOnlyAChapterResult) {
    mgr->InitPVPBattle(Data(22222), 1, EBattleType::PVP, EPVPBattleType::PVP, false);
    mgr->PassVirtualWave();
    EXPECT_THAT(world.journal, Not(Contains("PassVirtualWave")));
    mgr->DisposeBattle(false);
    mgr->InitPVEBattle(Data(CHAPTER));
    mgr->PassVirtualWave();
    mgr->EventCompletion();
    EXPECT_THAT(world.journal, Contains("PassVirtualWave"));
    EXPECT_THAT(world.journal, Contains("EventCompletion"));
}

// Clear also ends the running battle, so no separate disposal is needed before it.
TEST_F(BattleManagerTest, ClearSetsTheWaveStateAndLogsTheCurrentFieldOut) {
    mgr->InitPVPBattle(Data(22222), 1, EBattleType::PVP, EPVPBattleType::PVP, false);
    mgr->Clear();
    EXPECT_EQ(mgr->GetWaveState(), AirShipBattleMgr::WaveState::clear);
    EXPECT_FALSE(mgr->GetIsBattleInit());
}

class KeptMainLevelTest : public BattleManagerTest {
protected:
    // A main-level battle that ran a few steps, then a multi-person room, as the server
    // handlers do it: the main level is disposed with the save flag first.
    void KeepMainLevelForARoom() {
        mgr->InitPVEBattle(Data(MAIN_LEVEL));
        // Taken now, because LastMode answers with the room's mode once the room has started.
        kept = LastMode();
        Frames(4, 0.12f);
        mgr->DisposeBattle(true);
    }

    // Shared ownership keeps the record readable after its battle is disposed or replaced.
    std::shared_ptr<ModeRecord> kept;
};

TEST_F(KeptMainLevelTest, AKeptBattleRunsOnWhileCurrentAndStandsStillWhileARoomRuns) {
    KeepMainLevelForARoom();
    // The save flag stops the disposal after its first half: the view is gone, but the fight
    // itself remains and can be stepped.
    EXPECT_EQ(mgr->CurBattleField().GetBattleFiledState(), State::DestoryedRender);
    EXPECT_EQ(mgr->GetBattleFieldRender(), nullptr);
    Frames(2, 0.12f);
    // Six frames have run since the start, four before the disposal and two after it, and the
    // count still rises to five without a view.
    EXPECT_EQ(kept->steps, 5);

    mgr->InitMultiPersonBattle(Data(300), EFreedomSubType::MultiPlayer);
    Frames(5, 0.12f);
    // Five more frames went to the room's field, so the count of the kept battle stands still.
    EXPECT_EQ(kept->steps, 5);
    EXPECT_FALSE(kept->disposed);
}

TEST_F(KeptMainLevelTest, TheNextStartOfTheSameLevelResumesTheKeptBattle) {
    KeepMainLevelForARoom();
    // Read while the main level is still the current field; after the room's start the getter
    // would answer for the room.
    FighterLogicColletion* keptFighters = mgr->GetFighterLogicCollection();
    mgr->InitMultiPersonBattle(Data(300), EFreedomSubType::MultiPlayer);
    Frames(2, 0.12f);
    mgr->DisposeBattle(false);
    world.journal.clear();

    mgr->InitPVEBattle(Data(MAIN_LEVEL));
    EXPECT_TRUE(kept->saved);
    EXPECT_TRUE(kept->loaded);
    EXPECT_FALSE(kept->disposed);
    // The resumed mode is loaded from its snapshot and not initialised again, and the fighters are
    // the same object as before the room.
    EXPECT_THAT(world.journal, Not(Contains("PVEModeCtrl.Init")));
    EXPECT_EQ(mgr->GetFighterLogicCollection(), keptFighters);
    Frames(2, 0.12f);
    EXPECT_EQ(kept->steps, 4);  // the first step after the restart opens the battle phase again
}

// A snapshot belongs to one level. Level 101 cannot use the one of level 100, so the old mode is
// disposed and a new one is created.
TEST_F(KeptMainLevelTest, AStartOfAnotherLevelDropsTheKeptBattle) {
    KeepMainLevelForARoom();
    mgr->InitMultiPersonBattle(Data(300), EFreedomSubType::MultiPlayer);
    mgr->DisposeBattle(false);
    mgr->InitPVEBattle(Data(OTHER_MAIN_LEVEL));
    EXPECT_TRUE(kept->disposed);
    EXPECT_NE(LastMode(), kept);
    EXPECT_EQ(mgr->DungeonID(), OTHER_MAIN_LEVEL);
}

TEST_F(KeptMainLevelTest, ADisposalWithTheSaveFlagWhileLoadingKeepsNothing) {
    world.holdSceneLoads = true;
    mgr->InitPVEBattle(Data(MAIN_LEVEL));
    mgr->DisposeBattle(true);
    world.FinishLoads();
    // The flag has no effect during a load, as there is no fight to keep yet: the field goes
    // straight to DestoryedLogic.
    EXPECT_EQ(mgr->CurBattleField().GetBattleFiledState(), State::DestoryedLogic);
    // Lets the next start load at once, so it can reach the initialisation of a new mode.
    world.holdSceneLoads = false;
    mgr->InitPVEBattle(Data(MAIN_LEVEL));
    EXPECT_THAT(world.journal, Contains("PVEModeCtrl.Init"));
}

// Logging out catches up on the second half of the disposal, which the save flag had put off.
TEST_F(KeptMainLevelTest, ALogOutWhileABattleIsKeptDisposesItsLogic) {
    KeepMainLevelForARoom();
    mgr->Clear();
    EXPECT_TRUE(kept->disposed);
    EXPECT_EQ(mgr->CurBattleField().GetBattleFiledState(), State::DestoryedLogic);
    EXPECT_EQ(mgr->GetFighterLogicCollection(), nullptr);
}

TEST_F(KeptMainLevelTest, ResetForgetsTheKeptBattleAndRestoresTheMainLoopSpeed) {
    // A main-level battle takes its first speed from this preference, so the start below already
    // runs at index 2.
    engine::PlayerPrefs::SetInt("MainLoop_TimeScale", 2);
    mgr->InitPVEBattle(Data(MAIN_LEVEL));
    EXPECT_EQ(mgr->TimeScaleNum(), 2);
    mgr->PauseBattle();
    mgr->ResetBattle();
    // The reset also ends the pause: the index goes from 0 back to 2.
    EXPECT_EQ(mgr->TimeScaleNum(), 2);
    mgr->DisposeBattle(true);
    // The cast holds because the main-level field stays the current one after its disposal. The
    // disposal has marked the snapshot for saving, and the reset below makes it unavailable.
    EXPECT_TRUE(static_cast<MainLevelBattleField&>(mgr->CurBattleField()).snapShot().needSave);
    mgr->ResetBattle();
    EXPECT_FALSE(static_cast<MainLevelBattleField&>(mgr->CurBattleField()).snapShot().IsAvailable);
}

}  // namespace
}  // namespace game::testing
