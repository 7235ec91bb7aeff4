// The start sequence, the disposal in two halves, the parts each kind builds and the
// ship durability report.

#include <gmock/gmock.h>

#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/manager/BattleManagerFixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using State = BaseBattleField::BattleFiledState;

// The scene load of a start finishes inside the Init call itself, unless a test sets
// world.holdSceneLoads. So most tests here can check the finished battle right after the start,
// without running a frame.
class BattleLifecycleTest : public BattleManagerTest {
protected:
    // Start player 9 differs from OWN_PLAYER (7), so a check on StartPlayerId can tell the
    // argument from the local player's id.
    void StartPvp(bool galaxy = false) {
        mgr->InitPVPBattle(Data(22222), 9, EBattleType::PVP, EPVPBattleType::PVP, galaxy);
    }
};

// With no battle the getters have to answer null or 0 instead of reaching through a battle that
// does not exist. The empty journal after three frames shows that the idle field calls none of the
// fake layers.
TEST_F(BattleLifecycleTest, BeforeAnyBattleTheIdleFieldRunsNothingAndAnswersNull) {
    Frames(3, 0.25f);
    EXPECT_FALSE(mgr->GetIsBattleInit());
    EXPECT_EQ(mgr->GetFighterLogicCollection(), nullptr);
    EXPECT_EQ(mgr->GetBridge(), nullptr);
    EXPECT_EQ(mgr->GetModelCtrl(), nullptr);
    EXPECT_EQ(mgr->GetBattleData(), nullptr);
    EXPECT_EQ(mgr->GetPlayerFightInfo(OWN_PLAYER), nullptr);
    EXPECT_EQ(mgr->DungeonID(), 0);
    EXPECT_EQ(mgr->VirtualPlayerInfo(), nullptr);
    EXPECT_EQ(mgr->GetBattleDurTime(), 0);
    EXPECT_THAT(world.journal, IsEmpty());
}

TEST_F(BattleLifecycleTest, StartBuildsThePartsInOrderOnceTheSceneHasLoaded) {
    StartPvp();
    // ElementsAre compares the whole journal, so an added, dropped or moved part fails here. Three
    // preparatory calls come before the view, the mode controller is initialised after the parts
    // listed ahead of it, and the battle screen opens last, when everything it could show exists.
    EXPECT_THAT(world.journal,
                ElementsAre("StopDeclareBattleSun", "CloseFastFightPops", "SendBattleCompareData", "render.Init 22222",
                            "camera.Init", "presenter.Init", "range.Init", "stats.Init", "sp.Init", "loot.Init",
                            "PVPModeCtrl 2.Init", "open airship/airShip"));
    // Two separate states are checked: the life cycle of the field, which is Inited once the parts
    // stand, and the phase of the battle, which is still the airship show because no frame has
    // run.
    EXPECT_EQ(mgr->CurBattleField().GetBattleFiledState(), State::Inited);
    EXPECT_EQ(mgr->BattleType(), EBattleType::PVP);
    EXPECT_EQ(mgr->StartPlayerId(), 9);
    EXPECT_NE(mgr->GetFighterLogicCollection(), nullptr);
    EXPECT_EQ(mgr->CurBattleField().BattleState(), BaseBattleField::EBattleState::AirshipShow);
}

TEST_F(BattleLifecycleTest, DisposalTearsTheViewDownFirstAndKeepsDataAndStatistics) {
    StartPvp();
    // Moves the speed index away from 1, so that the 1 expected after the disposal proves a reset.
    mgr->ChangeTimeScale(2);
    Frames(2, 0.25f);
    // Drops the lines of the start, since the exact comparison below is about the disposal alone.
    world.journal.clear();
    mgr->DisposeBattle(false);
    // The presenter, the renderer and the camera go before the mode controller. There is no
    // "stats.Dispose" in this list: the statistics outlive the battle and go with the next start,
    // as the end of the test shows.
    EXPECT_THAT(world.journal, ElementsAre("PVE state off", "presenter.Clear", "render.DisposeBattle", "camera.Dispose",
                                           "range.Dispose", "sp.Dispose", "PVPModeCtrl 2.Dispose", "loot.Dispose"));
    // Without the save flag one call runs both halves, so the field ends at DestoryedLogic. With
    // the flag a running main-level battle stops at DestoryedRender instead.
    EXPECT_EQ(mgr->CurBattleField().GetBattleFiledState(), State::DestoryedLogic);
    EXPECT_EQ(mgr->CurBattleField().BattleState(), BaseBattleField::EBattleState::BattleEnd);
    EXPECT_EQ(mgr->BattleType(), EBattleType::None);
    EXPECT_EQ(mgr->TimeScaleNum(), 1);
    EXPECT_EQ(mgr->GetBattleDurTime(), 0);
    EXPECT_EQ(mgr->GetFighterLogicCollection(), nullptr);
    EXPECT_EQ(mgr->GetBattleFieldRender(), nullptr);
    // The battle type is already None here, but the data still answers with its chapter, 22222.
    // Code that reads the fight after its end relies on this.
    EXPECT_EQ(mgr->DungeonID(), 22222);
    EXPECT_NE(mgr->GetPlayerFightDataCtrl(), nullptr);

    world.journal.clear();
    // A repeated disposal does no work and writes nothing, so callers need not know whether a
    // battle still stands.
    mgr->DisposeBattle(false);
    EXPECT_THAT(world.journal, IsEmpty());
    StartPvp();
    // The kept statistics of the first battle are released by the following start.
    EXPECT_THAT(world.journal, Contains("stats.Dispose"));
}

TEST_F(BattleLifecycleTest, ADisposalWhileTheSceneLoadsStopsTheSequence) {
    // The load now waits for FinishLoads, so StartPvp returns in the middle of the sequence with
    // the field in Initing.
    world.holdSceneLoads = true;
    StartPvp();
    EXPECT_EQ(mgr->CurBattleField().GetBattleFiledState(), State::Initing);
    Frames(2, 0.25f);
    // The mode is built after the load, so the two frames had nothing to step.
    EXPECT_EQ(LastMode(), nullptr);
    mgr->DisposeBattle(false);
    // The load completes after its battle has been disposed. The waiting start has to notice this;
    // if it went on, it would build a presenter and fighters for a field that is already at
    // DestoryedLogic.
    world.FinishLoads();
    EXPECT_THAT(world.journal, Not(Contains("presenter.Init")));
    EXPECT_EQ(mgr->GetFighterLogicCollection(), nullptr);
    EXPECT_EQ(mgr->CurBattleField().GetBattleFiledState(), State::DestoryedLogic);
}

TEST_F(BattleLifecycleTest, ASecondStartWhileTheFirstLoadsIsRefused) {
    world.holdSceneLoads = true;
    StartPvp();
    StartPvp();
    world.FinishLoads();
    // The call is counted twice because a start makes it before the field refuses. The renderer
    // and the mode, counted next, are created once, for the first start.
    EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "StopDeclareBattleSun"), 2);
    EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "render.Init 22222"), 1);
    EXPECT_EQ(world.modes.size(), 1u);
    // The message names the refused chapter first and the running one second; both are 22222
    // because the same start is repeated.
    EXPECT_THAT(log->Errors(), Contains(::testing::HasSubstr("InitBattle: chapter 22222 is refused: the battle of "
                                                             "chapter 22222 is still starting or running")));
}

// The rows depend on their order. InitReplayBattle takes no data and replays what the fast fight
// in the row before it kept, so each replay row has to stay directly behind its fast fight.
TEST_F(BattleLifecycleTest, EachKindBuildsItsModeAndScreens) {
    struct Case {
        const char* kind;
        std::function<void()> start;
        std::vector<std::string> expected;
        std::vector<std::string> screens;
    };
    // Differs from the index 1 expected at the end, so a replay of a galaxy fight that took this
    // stored speed would show in the last check.
    engine::PlayerPrefs::SetInt("AirShip_TimeScale", 2);
    const std::vector<Case> cases = {
        {"freedom",
         [&] { mgr->InitFreedomBattle(Data(300), false, EFreedomSubType::UnionBoss); },
         {"aid.Init", "FreedomBattleModeCtrl 0.Init"},
         {"airship/airShip"}},
        {"multi-person",
         [&] { mgr->InitMultiPersonBattle(Data(300), EFreedomSubType::MultiPlayer); },
         {"aid.Init", "FreedomBattleModeCtrl 0.Init"},
         {"airship/airShip", "multiplayerBattle/UIMultiplayerBattle"}},
        {"galaxy fast freedom",
         [&] { mgr->InitGalaxyFreeFast(Data(300), EFreedomSubType::GalaxyMine); },
         {"bridge off", "FastFightFreedomModelCtrl 3.Init"},
         {"fightfast/fightFastMain"}},
        {"replay of a fast freedom fight",
         [&] { mgr->InitReplayBattle(); },
         {"ReplayFreeModelCtrl 0.Init"},
         {"airship/airShip"}},
        {"galaxy fast",
         [&] { mgr->InitGalaxyEnemyBattle(Data(22222)); },
         {"bridge off", "FastFightPVPModelCtrl 3.Init"},
         {"fightfast/fightFastMain"}},
        {"replay of a galaxy fight",
         [&] { mgr->InitReplayBattle(); },
         {"PauseGalaxy", "CloseAllScreens", "DisposeGalaxySceneBattle", "HideCurLuaScreen",
          "ReplayPVPModelCtrl 3.Init"},
         {"airship/airShip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Frees the field for the next start, which a running battle would refuse. The data kept
        // for a replay survives this call, otherwise the replay rows would start nothing.
        mgr->DisposeBattle(false);
        world.journal.clear();
        world.screens.clear();
        c.start();
        // The expected lines may stand anywhere among others, while the screens are compared
        // exactly, in order and number: the multi-person battle opens two, the others one.
        for (const std::string& line : c.expected) EXPECT_THAT(world.journal, Contains(line));
        EXPECT_EQ(world.screens, c.screens);
        EXPECT_TRUE(mgr->GetIsBattleInit());
    }
    EXPECT_EQ(mgr->TimeScaleNum(), 1);  // the last disposal
}

// A fast fight is still of type Freedom and is told apart by its sub-type. InitGalaxyFreeFast
// takes no player id, so the start player is the local one.
TEST_F(BattleLifecycleTest, FastFreedomFightsKeepTheirSubTypeAndRunWithoutCamera) {
    mgr->InitGalaxyFreeFast(Data(300), EFreedomSubType::GalaxyMine);
    EXPECT_EQ(mgr->BattleType(), EBattleType::Freedom);
    EXPECT_EQ(mgr->FreedomSubType(), EFreedomSubType::GalaxyMine);
    EXPECT_EQ(mgr->StartPlayerId(), OWN_PLAYER);
    EXPECT_EQ(mgr->GetBattleCameraCtrl(), nullptr);
    // Compares addresses: the replay holds the very data object of the current battle, not a copy.
    EXPECT_EQ(mgr->backFightLogic().replayData().get(), mgr->GetBattleData());
}

// The fresh fixture has kept no fight. Not even "StopDeclareBattleSun" is written, the line that a
// start refused by a busy field still leaves.
TEST_F(BattleLifecycleTest, ReplayWithoutKeptDataDoesNothing) {
    mgr->InitReplayBattle();
    EXPECT_THAT(world.journal, IsEmpty());
    EXPECT_FALSE(mgr->GetIsBattleInit());
}

// The galaxy flag or the kind of start decides about the report. The fast fight against a galaxy
// enemy is the exception among the galaxy rows and sends nothing.
TEST_F(BattleLifecycleTest, OnlyTheGalaxyKindsReportLostDurability) {
    struct Case {
        const char* kind;
        std::function<void(std::shared_ptr<BattleData>)> start;
        bool reports;
    };
    const std::vector<Case> cases = {
        {"PVP", [&](auto d) { mgr->InitPVPBattle(d, 1, EBattleType::PVP, EPVPBattleType::PVP, false); }, false},
        {"galaxy PVP", [&](auto d) { mgr->InitPVPBattle(d, 1, EBattleType::PVP, EPVPBattleType::Friend, true); }, true},
        {"galaxy freedom", [&](auto d) { mgr->InitFreedomBattle(d, true, EFreedomSubType::Galaxy); }, true},
        {"galaxy fast", [&](auto d) { mgr->InitGalaxyEnemyBattle(d); }, false},
        {"galaxy fast freedom", [&](auto d) { mgr->InitGalaxyFreeFast(d, EFreedomSubType::GalaxyNPC); }, true},
        {"freedom", [&](auto d) { mgr->InitFreedomBattle(d, false, EFreedomSubType::Normal); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        mgr->DisposeBattle(false);
        world.durabilitySent.clear();
        auto data = Data(22222);
        // Travels from the battle data into the message, where the last check of the loop looks
        // for the same 35.
        data->OtherEnergyPrepareCostRate = 35;
        c.start(data);
        // The ships join the data after the start. The report finds them because the manager works
        // on the shared object and reads its ships when it sends.
        AddLostDefenseShip(*data, 5001);
        // An Attacker ship has to stay out of the report: the data holds two ships, but the
        // message lists one.
        auto attacker = std::make_unique<AirShipInfo>();
        attacker->FactionType = EFactionType::Attacker;
        data->AirShipInfos.push_back(std::move(attacker));
        mgr->SendAllShipDurability();
        // An assertion, because front() below needs an element. One call sends one message for all
        // lost ships.
        ASSERT_EQ(world.durabilitySent.size(), c.reports ? 1u : 0u);
        if (c.reports) {
            const pb::C2SShipDurabilityChange& sent = world.durabilitySent.front();
            ASSERT_EQ(sent.shipDurabiities().size(), 1u);
            // The key is the server serial id of the ship, and a lost ship is reported with the
            // value 10000.
            EXPECT_EQ(sent.shipDurabiities()[0].key(), 5001);
            EXPECT_EQ(sent.shipDurabiities()[0].value(), 10000);
            EXPECT_EQ(sent.otherEnergyPrepareCostRate(), 35);
        }
    }
}

// This start is a kind that reports, as the table above shows, so the silence comes from the empty
// ship list: no message without entries goes out.
TEST_F(BattleLifecycleTest, NoDurabilityIsSentWithoutLostShips) {
    mgr->InitPVPBattle(Data(22222), 1, EBattleType::PVP, EPVPBattleType::Friend, true);
    mgr->SendAllShipDurability();
    EXPECT_THAT(world.durabilitySent, IsEmpty());
}

TEST_F(BattleLifecycleTest, AStartWithoutDataOrFactoryIsLoggedAndRefused) {
    mgr->InitPVPBattle(nullptr, 1, EBattleType::PVP, EPVPBattleType::PVP, false);
    // Taken away after the first refusal, so each start fails for its own reason and logs one
    // error, two in all. The manager is shared by the tests, and the next set-up hands it a
    // factory again.
    mgr->SetBattleFieldFactory(nullptr);
    StartPvp();
    EXPECT_EQ(log->Errors().size(), 2u);
    EXPECT_FALSE(mgr->GetIsBattleInit());
}

}  // namespace
}  // namespace game::testing
