// The robot form fighting: casting while it stands, back to patrol without a valid skill,
// watching without casting while its ship's normal attack is off, retreating down to the
// map edge, the start animation before the looping attack one, the re-aim during a cast,
// its bullets' target changes; and the circling robot's approach, hover and leaving of
// its ring.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "config/tables/CSVSkillAttrConfig.h"
#include "core/events/GameEventCenter.h"
#include "tests/battle/units/PlaneFormFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Puts robots straight into a named state at a chosen place and facing, steps the battle or posts
// an event, and reads back the state, position, cast and the animation lines the presenter
// recorded. Engage sets up the attacking robots, while the circling one gets its target through
// RotateTargetSrl. Config rows a test changes are loaded before Launch, and the presenter forgets
// its earlier lines just before the step whose animations are compared. One step is 120 ms, so a
// speed of 4 moves a robot by 0.48.
class MechaStatesTest : public PlaneFormTest {
protected:
    // The lines name the plane's serial, not one of the form, so the form must already belong to a
    // plane.
    std::string Srl(const PlaneBase& form) const { return std::to_string(form.Plane()->Srl()); }
};

TEST_F(MechaStatesTest, AnAttackingRobotCastsStandingAndWithoutAValidSkillReturnsToPatrolAtOnce) {
    AirShipLogic& ship = Launch({316, 316});
    MechaLogic& inRange = *PlaneOf(ship, 0).Mecha();
    MechaLogic& outOfRange = *PlaneOf(ship, 1).Mecha();
    EnemyAt({499, 299});
    Engage(inRange, {499, 249}, engine::Vector2::right(), "AttackState");
    // From here the enemy is 998 across and 598 up, about 1163 away, so no skill is valid; the
    // first robot is only 50 below it.
    Engage(outOfRange, {-499, -299}, engine::Vector2::right(), "AttackState");  // beyond the skill's 1000
    Step();
    EXPECT_EQ(inRange.GetSkillCmp()->CastingSkillID(), 3001);
    EXPECT_EQ(inRange.Pos(), engine::Vector2(499, 249)) << "it does not move";
    EXPECT_EQ(inRange.Dir(), engine::Vector2::left()) << "a target straight above is faced from the left";
    EXPECT_EQ(StateOf(inRange), "AttackState");
    EXPECT_EQ(StateOf(outOfRange), "PatrolState") << "MechaOutOfWar is absent: 0 ms";
}

TEST_F(MechaStatesTest, WithItsShipsNormalAttackOffARobotThatReachesItsTargetOnlyWatches) {
    // The flag is set on the scripted carrier before StartPvp builds the battle from the script.
    // The plane is then sent out by hand with Sortie.
    AddCarrier(EFactionType::Defense, 1, 120, {316}).nomalAttack = false;
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER, ENEMY_SHIP);
    StartPvp();
    PlaneOf(Carrier(0)).Sortie(&HangarOf(Carrier(0)));
    MechaLogic& robot = *PlaneOf(Carrier(0)).Mecha();
    EnemyAt({0, 50});
    Engage(robot, {0, 0}, engine::Vector2::right(), "PursueEnemyState");
    Step();
    EXPECT_EQ(StateOf(robot), "MechaNotAllowedState");
    // Five more steps show that the state holds; a single check could not tell it from a state
    // passed through on the way to an attack.
    Step(5);
    EXPECT_EQ(StateOf(robot), "MechaNotAllowedState") << "a valid skill keeps it there";
    EXPECT_EQ(robot.GetSkillCmp()->CastingSkillID(), 0);
    EXPECT_THAT(spy.shots, IsEmpty());
}

TEST_F(MechaStatesTest, ARetreatingRobotBacksDownToTheMapEdgeShootingUntilItsTargetIsOutRangeAway) {
    MechaLogic& robot = *PlaneOf(Launch({316})).Mecha();
    EnemyAt({0, -275});
    Engage(robot, {0, -280}, engine::Vector2::right(), "AttackState");
    // Drops the lines of the launch and of entering AttackState, so that the exact match below
    // sees the retreat's animation alone.
    Presenter().Forget();
    Step();
    ASSERT_EQ(StateOf(robot), "AvoidState") << "a hostile target inside fAvoidRange";
    EXPECT_THAT(Presenter().LinesOf("SpinePlayAnimation"),
                ElementsAre("SpinePlayAnimation " + Srl(robot) + " back true 1 -1"));
    Step();
    EXPECT_FLOAT_EQ(robot.Pos().y, -280.48f) << "the row's out speed 4 for 120 ms";
    EXPECT_EQ(robot.GetSkillCmp()->CastingSkillID(), 3001) << "it shoots while it retreats";
    // Sixty steps of 0.48 would cover 28.8, but only 19.52 is left between -280.48 and -300, so it
    // is the edge that stops the robot. There it is 25 from its target.
    Step(60);
    EXPECT_EQ(robot.Pos(), engine::Vector2(0, -300)) << "held at the bottom edge";
    EXPECT_EQ(StateOf(robot), "AvoidState") << "the target is still within 30";
    // The target is now 40 from the robot at the edge, which ends the retreat within one step.
    EnemyAt({0, -260});
    Step();
    EXPECT_EQ(StateOf(robot), "AttackState");
}

TEST_F(MechaStatesTest, ANewCastPlaysTheStartAnimationAndQueuesTheLoopingAttackBehindIt) {
    Load<CSV::CSVSkillConfig_N>(
        "{ [3001] = Row{ SkillID = 3001, SkillType = 1, AnimName = 'atk_', StartAnim = 'atk_start', AnimTime = 1500 } "
        "}");
    MechaLogic& robot = *PlaneOf(Launch({316})).Mecha();
    // The offset is (50, 30), whose angle of about 31 degrees picks the name atk_up30. The robot
    // starts facing left, so the right facing below must come from the aim.
    EnemyAt({50, 80});  // 31 degrees above the right
    Engage(robot, {0, 50}, engine::Vector2::left(), "AttackState");
    Presenter().Forget();
    Step();
    EXPECT_EQ(robot.Dir(), engine::Vector2::right());
    const std::string srl = Srl(robot);
    EXPECT_THAT(Presenter().LinesOf("SpinePlayAnimation"),
                ElementsAre("SpinePlayAnimation " + srl + " atk_up30 false 0 -1",
                            "SpinePlayAnimation " + srl + " atk_start false 1 -1"));
    // The loop waits on track 1 behind atk_start, and the row's AnimTime of 1500 arrives as 1.5.
    EXPECT_THAT(Presenter().LinesOf("SpineAddAnimation"),
                ElementsAre("SpineAddAnimation " + srl + " atk_up30 true 1 0 1.5"));
}

TEST_F(MechaStatesTest, AStraightSideShotTakesNoWordAndAStraightUpOrDownOneTheNinetyRow) {
    Load<CSV::CSVSkillConfig_N>(
        "{ [3001] = Row{ SkillID = 3001, SkillType = 1, AnimName = 'atk_', StartAnim = 'atk_start', AnimTime = 1500 } "
        "}");
    AirShipLogic& ship = Launch({316, 316, 316});
    EnemyAt({100, 100});
    struct Case {
        engine::Vector2 at;
        const char* name;
    };
    // Measured to the target at (100, 100), the three offsets are (100, 0), (0, 100) and (0,
    // -100): one purely sideways, one straight up and one straight down.
    const Case cases[] = {
        {{0, 100}, "atk_0"},     // v.y exactly 0
        {{100, 0}, "atk_up90"},  // exactly 90 degrees from the left
        {{100, 200}, "atk_down90"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Engage(*PlaneOf(ship, i).Mecha(), cases[i].at, engine::Vector2::right(), "AttackState");
    }
    Presenter().Forget();
    Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string srl = Srl(*PlaneOf(ship, i).Mecha());
        const std::string played = "SpinePlayAnimation " + srl + " " + cases[i].name + " false 0 -1";
        // All three robots play in the same step, so the lines are mixed. Contains looks for the
        // one with this robot's serial and leaves the others and the start animations aside.
        EXPECT_THAT(Presenter().LinesOf("SpinePlayAnimation"), ::testing::Contains(played));
    }
}

TEST_F(MechaStatesTest, DuringACastTheRobotReAimsAtEachSixthStepOnlyWhenItsTargetMovedThirtyDegrees) {
    // Three rounds at 1000 apart keep the cast running through the twelve steps, 1440 ms, that the
    // test needs for two checks.
    Load<CSV::CSVSkillAttrConfig>(
        "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
        "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, LimitTime = 3000,"
        "             BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
    MechaLogic& robot = *PlaneOf(Launch({316})).Mecha();
    EnemyAt({50, 0});
    Engage(robot, {0, 0}, engine::Vector2::right(), "AttackState");
    Step();
    ASSERT_TRUE(Casting(robot));
    // The cast began with the target at 0 degrees, and 18.2 up over 50 across is 20 degrees, short
    // of the 30 that call for a new aim.
    EnemyAt({50, 18.2f});  // 20 degrees
    Presenter().Forget();
    Step(6);  // the sixth step of the cast checks
    EXPECT_THAT(Presenter().LinesOf("SpinePlayAnimation"), IsEmpty());
    // 42 over 50 is 40 degrees. This is 40 from the aim at the cast but only 20 from the last
    // check, so the re-aim below also shows that a check without a turn leaves the old aim as the
    // reference.
    EnemyAt({50, 42});  // 40 degrees
    Step(5);
    EXPECT_THAT(Presenter().LinesOf("SpinePlayAnimation"), IsEmpty()) << "no check due yet";
    Step();
    EXPECT_THAT(Presenter().LinesOf("SpinePlayAnimation"),
                ElementsAre("SpinePlayAnimation " + Srl(robot) + " atk_up30 false 0 -1",
                            "SpinePlayAnimation " + Srl(robot) + " atk_up30 true 1 1.5"));
}

TEST_F(MechaStatesTest, ABulletOfTheRobotThatChangesItsTargetTurnsTheRobotTowardTheNewOne) {
    AirShipLogic& ship = Launch({316, 316});
    MechaLogic& robot = *PlaneOf(ship, 0).Mecha();
    MechaLogic& other = *PlaneOf(ship, 1).Mecha();
    EnemyAt({50, 0});
    // The robot gets no target and looks away from the enemy, so both the serial and the right
    // facing can only come from the event. No step runs: the handler has done its work when Post
    // returns.
    Place(robot, {0, 0}, engine::Vector2::left());
    robot.Fsm()->ChangeState("AttackState");
    GameEventCenter::Instance().Post(GameEventID::BulletTargetChanged, other.Plane()->Srl(), Enemy().Srl());
    EXPECT_EQ(robot.AttackTargetSrl, 0u) << "another plane's bullet";
    GameEventCenter::Instance().Post(GameEventID::BulletTargetChanged, robot.Plane()->Srl(), Enemy().Srl());
    EXPECT_EQ(robot.AttackTargetSrl, Enemy().Srl());
    EXPECT_EQ(robot.Dir(), engine::Vector2::right());
}

TEST_F(MechaStatesTest, TheCirclingRobotApproachesItsRingStraightHoversOnItWithoutBulletsAndLeavesTheBand) {
    MechaLogic& robot = *PlaneOf(Launch({309})).Mecha();
    EnemyAt({0, 0});
    robot.RotateTargetSrl = Enemy().Srl();
    Place(robot, {0, -100}, engine::Vector2::up());
    robot.Fsm()->ChangeState("PursueEnemyState");
    Step();
    EXPECT_NEAR(robot.Pos().y, -99.28f, 1e-4) << "straight toward a far target at 6";
    // The robot is set down again for each distance, so every step starts from a known place: 100
    // away it closes in by 0.72, 20 away it backs off by 0.72.
    Place(robot, {0, -20}, engine::Vector2::up());
    Step();
    EXPECT_NEAR(robot.Pos().y, -20.72f, 1e-4) << "straight away from a near one";
    EXPECT_EQ(StateOf(robot), "PursueEnemyState");
    Place(robot, {0, -39}, engine::Vector2::up());
    Step();
    ASSERT_EQ(StateOf(robot), "RotateTargetState") << "within 2 of the ring radius 40";
    // Read after the step that changed the state, so the hover check does not depend on whether
    // that step still moved the robot.
    const engine::Vector2 onRing = robot.Pos();
    Step(5);
    EXPECT_EQ(robot.Pos(), onRing) << "no hostile bullets: clock 0, it hovers";
    EnemyAt({0, 30});  // 69 away, beyond the ring's 50
    Step();
    EXPECT_EQ(StateOf(robot), "PursueEnemyState");
}

}  // namespace
}  // namespace game::battletest
