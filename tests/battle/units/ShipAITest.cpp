// Ships placed on their grids and run by their AI in a real battle: placement, the
// turning rule, separation, slows, the draws of circling, roaming and the plane heir, a
// sub-ship ending with its mother ship, and the whole battle run twice.

#include <gmock/gmock.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/SceneLogicCtrl.h"
#include "battle/units/AirShipAIMgr.h"
#include "battle/units/AirShipAIState.h"
#include "battle/units/AirShipFollowStates.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/ShipJoystick.h"
#include "battle/units/SubAirShipLogic.h"
#include "battle/core/VectorRotate.h"
#include "config/tables/CSVSubShipConfig.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/kit/DrawCounter.h"

namespace game::battletest {
namespace {

using engine::Vector2;

// Sub-ships that separate for 1000 ms at 10 units per second and gather within 3.
constexpr const char* kSeparatingSubShips =
    "{ [200] = Row{ Id = 200, Pos = { 6, 0, 0 }, HpScale = 5000, ShieldScale = 5000, Time = 1000, Speed = 10,"
    "  BuildupDis = 3 }, [201] = Row{ Id = 201, Pos = { -6, 0, 0 }, HpScale = 5000, ShieldScale = 5000, Time = 1000 } "
    "}";

// Runs scripted ships through a real battle and checks where they stand, how they move and what
// they draw. A test first replaces rows and fills the script, then StartPvp turns the script into
// ships, so changes to either come before that call. ShipOf takes a ship by its place in the
// script, and Step moves the battle on by 120 ms, from which the expected distances follow. Some
// tests call an AI state directly through StateOf, and others seed or count the random stream,
// since the order and number of draws are part of what they check.
class ShipAITest : public BattleKitTest {
protected:
    // Gives null when the state under that name is not of the requested type. Callers use the
    // result unchecked, so a wrong name or type crashes the test instead of failing an
    // expectation.
    template <class State = AirShipAIState>
    static State* StateOf(AirShipBase* ship, const std::string& name) {
        return dynamic_cast<State*>(ship->AIMgr()->GetState(name));
    }
};

TEST_F(ShipAITest, AShipStandsAtTheMidpointOfTheCellsItCoversOnItsSidesGrid) {
    // 17 is the length of the text replaced, and only its first occurrence, in one ship row,
    // changes. If the kit's rows no longer held that text, find would give npos and replace would
    // throw.
    Load<CSV::CSVAirShipConfig>(
        std::string(kShipRows).replace(std::string(kShipRows).find("LogicSize = '1;1'"), 17, "LogicSize = '2;3'"));
    script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER);
    // Slots 1003 and 3 have to end on the same cells, so the thousands do not count for the place.
    // Slot 3 is cell 2, and the ship reaches to 2 + 2 + 16 = 20.
    script.AddShip(EFactionType::Attacker, 1003, 100, 0, OTHER_PLAYER);
    script.AddShip(EFactionType::Attacker, 3, 100, 0, OTHER_PLAYER);
    StartPvp();
    SceneLogicCtrl& scene = *mgr->GetSceneLogicCtrl();
    // 3 columns expand to 16: a 2;3 ship in slot 1 covers cells 0 to 0 + 2 + 16.
    ASSERT_EQ(SceneLogicCtrl::BattleGridInfo::MAX_COLUMN_EXPAND, 16);
    EXPECT_EQ(ShipOf(0)->Pos(), (scene.DefenseBattleGridPos(0) + scene.DefenseBattleGridPos(18)) * 0.5f);
    EXPECT_EQ(ShipOf(1)->Pos(), ShipOf(2)->Pos());
    EXPECT_EQ(ShipOf(1)->Pos(), (scene.AttackBattleGridPos(2) + scene.AttackBattleGridPos(20)) * 0.5f);
    // The attacker's map angle, 180: (-sin 180, cos 180).
    EXPECT_NEAR(ShipOf(1)->Dir().y, -1.0f, 1e-6f);
}

TEST_F(ShipAITest, InABattleTheOtherPlayerStartedTheLocalShipsStandOnTheAttackerGrid) {
    script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 100, 0, OTHER_PLAYER);
    // With the other player as the starter the grids swap: the own ship, though of the Defense
    // faction, takes the attack grid. A ship of one cell stands on the cell itself, here cell 0.
    StartPvp(OTHER_PLAYER);
    SceneLogicCtrl& scene = *mgr->GetSceneLogicCtrl();
    EXPECT_EQ(ShipOf(0)->Pos(), scene.AttackBattleGridPos(0));
    EXPECT_EQ(ShipOf(1)->Pos(), scene.DefenseBattleGridPos(0));
}

TEST_F(ShipAITest, AShipTurnsByItsTurningSpeedPerStepAndNotWithinOneDegree) {
    script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 100, 0, OTHER_PLAYER);
    StartPvp();
    AirShipBase* ship = ShipOf(0);
    AirShipBase* target = ShipOf(1);
    const AirShipAIState* state = StateOf(ship, "ApproachTargetState");
    struct Case {
        float offDegrees, turnedDegrees;
    };
    // SelfRotationSpeed 90: 10.8 degrees in 120 ms.
    for (const Case& c : {Case{30.0f, 10.8f}, Case{-30.0f, -10.8f}, Case{5.0f, 5.0f}, Case{0.5f, 0.0f}}) {
        SCOPED_TRACE(c.offDegrees);
        // The target is set 50 units away at the wanted angle from the ship's heading. No step is
        // run and GetDir only returns a direction, so the ship keeps its heading and each case
        // starts from the same one. An offset of 5 is less than the 10.8 allowed and is turned in
        // full; 0.5 is left alone.
        target->SetPosAndDir(ship->Pos() + RotateByDegrees(ship->Dir(), c.offDegrees) * 50.0f, target->Dir());
        const Vector2 dir = state->GetDir(*target, 120);
        EXPECT_NEAR(Vector2::SignedAngle(ship->Dir(), dir), c.turnedDegrees, 1e-4f);
    }
}

TEST_F(ShipAITest, SeparationMovesStraightAheadNineStepsAndLeavesAtTheTenth) {
    // The rows' Time of 1000 sets the length of the separation: the ninth update comes at 960 ms
    // and still moves, the tenth at 1080 ms only changes state.
    Load<CSV::CSVSubShipConfig>(kSeparatingSubShips);
    ScriptedBattle::AddSubShip(script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER), 0);
    script.AddShip(EFactionType::Attacker, 1, 100, 0, OTHER_PLAYER);
    StartPvp();
    AirShipBase* ship = ShipOf(0);
    std::vector<float> moves;
    for (int step = 1; step <= 10; ++step) {
        const Vector2 before = ship->Pos();
        Step();
        moves.push_back(Vector2::Distance(before, ship->Pos()));
    }
    // MoveSpeed 5: 0.6 per step for the 9 steps at 0, 120, ..., 960 ms.
    for (int step = 0; step < 9; ++step) EXPECT_NEAR(moves[step], 0.6f, 1e-4f) << step;
    EXPECT_EQ(moves[9], 0.0f);
}

TEST_F(ShipAITest, SlowsCompoundOnEveryStateAndOneRecoveryRestores) {
    script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER);
    StartPvp();
    AirShipBase* ship = ShipOf(0);
    // Two slows of 20 percent give 5 x 0.8 x 0.8 = 3.2, where adding them up would give 3. States
    // that are not current are slowed too, so a later change of state does not shake the slow off.
    ship->ReduceMoveSpeedByPct(20);
    ship->ReduceMoveSpeedByPct(20);
    for (const char* name : {"SeparationState", "ApproachTargetState", "FollowTeammateFreeState"}) {
        EXPECT_FLOAT_EQ(StateOf(ship, name)->Speed(), 5.0f * 0.8f * 0.8f) << name;
        EXPECT_FLOAT_EQ(StateOf(ship, name)->RotateTargetMoveSpeed(), 10.0f * 0.8f * 0.8f) << name;
    }
    // One call undoes both slows, so recoveries must not be counted against slows one for one.
    ship->RecoverMoveSpeed();
    EXPECT_FLOAT_EQ(StateOf(ship, "ApproachTargetState")->Speed(), 5.0f);
}

TEST_F(ShipAITest, ARoamingPointDrawsTheDistanceThenTheAngle) {
    Load<CSV::CSVAirShipConfig>(std::string(kShipRows).replace(std::string(kShipRows).find("Speed = 5"), 9,
                                                               "Speed = 5, FollowCircleRange = 8"));
    AirShipInfo& leader = script.AddShip(EFactionType::Defense, 2, 100, 0, OWN_PLAYER);
    AirShipInfo& follower = script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER);
    follower.Tactics = EShipTactics::Follow;
    follower.TacticsFollowShipSrl = leader.ShipSeverSrl;
    StartPvp();
    AirShipBase* ship = ShipOf(1);
    ASSERT_EQ(ship->Tactics(), EShipTactics::Follow);
    // The state is entered by hand, so the test does not depend on when the AI would choose it;
    // the assertion below then makes sure it follows the leader.
    ship->AIMgr()->ChangeState("FollowTeammateFreeState");
    auto* roam = StateOf<AirShipFollowTeammateFreeState>(ship, "FollowTeammateFreeState");
    ASSERT_EQ(roam->FollowTeammate(), ShipOf(0));

    RandomUtils::Init(777);
    Vector2 point;
    EXPECT_EQ(DrawsDuring([&] { point = roam->GetTargetPos(); }), 2);
    // The same seed replays the stream, and the two draws are repeated by hand in the state's
    // order, distance first. They stand in separate statements because C++ does not fix the order
    // in which the arguments of one call are evaluated.
    RandomUtils::Init(777);
    const int32_t k = RandomUtils::RandomRange(1, 2);
    const int32_t a = RandomUtils::RandomRange(0, 360);
    const AirShipBase* teammate = ShipOf(0);
    const Vector2 d = teammate->Dir().normalized();
    // The centre lies 8 units behind the teammate, and the drawn offset is turned from the
    // teammate's heading. With k = 2 and a = 0 the point is 6 units straight behind it.
    EXPECT_EQ(point, RotateByDegrees(d * static_cast<float>(k), static_cast<float>(a)) + (teammate->Pos() - d * 8.0f));
}

TEST_F(ShipAITest, AMotherShipsClearDrawsOnceForThePlaneHeirWhenItsSideHasOneToChooseFrom) {
    for (int32_t slot : {1, 2, 3}) script.AddShip(EFactionType::Defense, slot, 100, 0, OWN_PLAYER);
    // The enemy ship is no candidate for heir: if it were, two ships would be left after the
    // second clear, and that clear would draw as well.
    script.AddShip(EFactionType::Attacker, 1, 100, 0, OTHER_PLAYER);
    StartPvp();
    auto clear = [this](std::size_t record) {
        return DrawsDuring([&] { Registry().DeSpawnFighter(ShipOf(record)->Srl(), EFighterType::AirShip); });
    };
    // Two mother ships left to choose from: one draw. One left: the pick of a range with
    // equal ends draws nothing. None left: no heir, no draw.
    EXPECT_EQ(clear(0), 1);
    EXPECT_EQ(clear(1), 0);
    EXPECT_EQ(clear(2), 0);
}

TEST_F(ShipAITest, ASubShipEndsAtItsFirstUpdateAfterItsMotherShipDiesAndGoesAtTheNextPass) {
    AirShipInfo& mother = script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER);
    ScriptedBattle::AddSubShip(mother, 0);
    StartPvp();
    AirShipBase* sub = Ship(mother.SubAirShips[0]->Srl);
    // The hit leaves the sub-ship alive, so its end below comes from its mother's death and not
    // from its own damage.
    sub->OnDamage({0, 5});  // 45 of 50
    ShipOf(0)->OnDamage({0, 1000});
    EXPECT_TRUE(sub->IsExist());
    // The mother's death does not reach the sub-ship at once. Its own update in this step ends it,
    // and the registry still holds it until the next step, so code may meet a sub-ship that no
    // longer exists but can still be found.
    Step();
    EXPECT_FALSE(sub->IsExist());
    Step();
    EXPECT_EQ(Ship(mother.SubAirShips[0]->Srl), nullptr);
}

TEST_F(ShipAITest, AMasterShipWithoutAnEnemyMainShipStartsFree) {
    AirShipInfo& own = script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER);
    own.Tactics = EShipTactics::Master;
    // A serial other than 0 is set so that the reset to 0 at the start can be seen.
    own.TacticsFollowShipSrl = 99;
    AirShipInfo& enemy = script.AddShip(EFactionType::Attacker, 1, 100, 0, OTHER_PLAYER);
    enemy.IsMain = false;
    StartPvp();
    EXPECT_EQ(ShipOf(0)->Tactics(), EShipTactics::Free);
    EXPECT_EQ(ShipOf(0)->TacticsFollowShipSrl(), 0);
}

TEST_F(ShipAITest, AMasterShipWhoseEnemyMainShipDiedTurnsFreeAndFightsTheNearestShip) {
    // The large hp keeps the ships alive through the steps, so that the main ship dies only by the
    // 1000000 damage dealt below.
    AirShipInfo& own = script.AddShip(EFactionType::Defense, 1, 100000, 0, OWN_PLAYER);
    own.Tactics = EShipTactics::Master;
    script.AddShip(EFactionType::Attacker, 1, 100000, 0, OTHER_PLAYER);  // the main ship
    AirShipInfo& escort = script.AddShip(EFactionType::Attacker, 3, 100000, 0, OTHER_PLAYER);
    escort.IsMain = false;
    StartPvp();
    AirShipBase* ship = ShipOf(0);
    ASSERT_EQ(ship->Tactics(), EShipTactics::Master);
    Step(3);
    EXPECT_EQ(ship->AttackPriorityTargetSrl(), ShipOf(1)->Srl());
    ShipOf(1)->OnDamage({0, 1000000});
    // The wait is limited to 20 steps, so the tactics are checked again afterwards in case it ran
    // out.
    RunUntil([&] { return ship->Tactics() == EShipTactics::Free; }, 20);
    EXPECT_EQ(ship->Tactics(), EShipTactics::Free);
    EXPECT_EQ(ship->AttackPriorityTargetSrl(), 0u);
    // Gathering needs no sub-ship here: the next selection takes the escort.
    const Vector2 before = ship->Pos();
    Step(5);
    // Both distances are taken to the escort's present place, so the escort's own movement cannot
    // make the ship seem closer.
    EXPECT_LT(Vector2::Distance(ship->Pos(), ShipOf(2)->Pos()), Vector2::Distance(before, ShipOf(2)->Pos()));
}

TEST_F(ShipAITest, TheJoystickSteersTheLocalMainShipAndReleasingItSendsTheShipBackToItsTarget) {
    script.AddShip(EFactionType::Defense, 1, 100, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 100, 0, OTHER_PLAYER);
    StartPvp();
    AirShipBase* ship = ShipOf(0);
    Step(2);
    ShipJoystick::SetDelta({1.0f, 0.0f});
    Step(2);  // the first step reads the stick, the next one follows it
    const Vector2 before = ship->Pos();
    Step();
    // MoveSpeed 5 at full deflection: 0.6 to the right in 120 ms.
    EXPECT_NEAR(ship->Pos().x - before.x, 0.6f, 1e-4f);
    EXPECT_NEAR(ship->Pos().y, before.y, 1e-4f);
    // The stick is shared, static state and no part of the battle, so it would stay deflected
    // until set back to zero.
    ShipJoystick::SetDelta({});
    Step(4);  // gathering, then selection, then the approach
    const Vector2 released = ship->Pos();
    Step();
    EXPECT_LT(Vector2::Distance(ship->Pos(), ShipOf(1)->Pos()), Vector2::Distance(released, ShipOf(1)->Pos()));
    EXPECT_FALSE(ship->JoystickAIStateIsOn());
}

TEST_F(ShipAITest, ATwoShipBattleRunTwiceGivesTheSameDigestAfterEveryStep) {
    Load<CSV::CSVSubShipConfig>(kSeparatingSubShips);
    AirShipInfo& own = script.AddShip(EFactionType::Defense, 1, 100000, 0, OWN_PLAYER);
    ScriptedBattle::AddSubShip(own, 0);
    AirShipInfo& enemy = script.AddShip(EFactionType::Attacker, 1, 100000, 0, OTHER_PLAYER);
    ScriptedBattle::AddSubShip(enemy, 1);
    // One list of digests per run. The script is left unchanged between the runs, so a difference
    // can only come from state that outlives a battle or from an order that is not fixed.
    std::vector<StepDigest> runs[2];
    for (auto& digests : runs) {
        StartPvp();
        // The condition is never true, so the run goes to its limit of 1000 steps, 120 s of battle
        // time, and records a digest for each.
        RunUntil([] { return false; }, 1000, &digests);
        // The first battle is taken down before the next StartPvp, so that the second run does not
        // begin among its units.
        mgr->DisposeBattle(false);
    }
    EXPECT_EQ(FirstDifference(runs[0], runs[1]), std::nullopt);
    // The battle did something: the ships moved and circling drew from the stream.
    EXPECT_NE(runs[0].front().fighters[0].pos, runs[0].back().fighters[0].pos);
    EXPECT_GT(runs[0].back().draws, 0);
}

}  // namespace
}  // namespace game::battletest
