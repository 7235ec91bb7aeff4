// The plane forms' states in a running battle: the aircraft's take-off run and zoom, the
// patrol area on the ship and its draws, the Bezier breakaway's time, and the robot's
// facing, skill animation names, ring search and bullet alarm.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "battle/units/CbaCombatStates.h"
#include "battle/units/MechaStates.h"
#include "battle/units/PatrolRegion.h"
#include "battle/units/PlaneAiFsm.h"
#include "tests/battle/kit/BulletSpy.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/units/PlaneFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sends a plane out of its carrier's hangar in a running battle and checks its state machine by
// state names, presenter lines and random draws. A test either lets the states follow one another
// in steps of 120 ms or forces one with ChangeState and calls its methods. Presenter lines pile
// up, so Forget comes before the step or call under test. The patrol region and the bullet alarm
// are checked without a plane.
class PlaneAiTest : public PlaneKitTest {
protected:
    void SetUp() override {
        PlaneKitTest::SetUp();
        factory.fighterClasses = &spy;
        LoadSkill3001();
    }

    // One plane of the row on carrier 0, out of its hangar.
    PlaneLogic& Flying(int32_t mechaId) {
        AirShipLogic& ship = StartWithCarrier(120, {mechaId});
        PlaneLogic& plane = PlaneOf(ship);
        plane.Sortie(&HangarOf(ship));
        return plane;
    }

    // The cast to a reference throws if the state machine is of another kind, so a wrong form
    // fails the test at once instead of giving a null pointer.
    static const PlaneAiFsmBase& Fsm(const PlaneBase& form) { return dynamic_cast<const PlaneAiFsmBase&>(*form.Fsm()); }

    // The enemy ship of the battle (record 1), put at the point.
    IFighter& EnemyAt(engine::Vector2 pos) {
        AirShipBase& enemy = *ShipOf(1);
        enemy.SetPosAndDir(pos, enemy.Dir());
        return enemy;
    }

    BulletSpy spy;
};

TEST_F(PlaneAiTest, TheTakeOffTaxisClimbsWithTheZoomThenShrinksItAndPatrolsFrom2400Ms) {
    // Runway (0, 0), (0, 4), (0, 10) on a ship facing up, at speed 5: taxi 800 ms, climb 1200 ms.
    PlaneLogic& plane = Flying(301);
    const CbaLogic& form = *plane.Cba();
    const uint32_t srl = plane.Srl();
    std::vector<int32_t> zoomed;
    std::vector<std::string> last;
    // The time is that at the step's end. Step 7 ends at 840, the first past the 800 ms taxi, so
    // scaling starts there. The run ends at 2000; the steps ending at 2040, 2160 and 2280 give 360
    // ms, more than the 300 the shrink takes, so the scale is back at 1 by 2280.
    for (int32_t time = 120; time <= 2400; time += 120) {
        Presenter().Forget();
        Step();
        if (!Presenter().LinesOf("CbaSyncScale").empty()) zoomed.push_back(time);
        if (time == 1920) {
            EXPECT_THAT(Presenter().LinesOf("CbaSyncScale"), ElementsAre(fmt::format("CbaSyncScale {0} 1.5", srl)));
        }
        if (time == 2280) {
            EXPECT_THAT(Presenter().LinesOf("CbaSyncScale"), ElementsAre(fmt::format("CbaSyncScale {0} 1", srl)));
        }
        if (time < 2400) {
            EXPECT_EQ(Fsm(form).CurStateName(), "TakeOffState") << time;
        }
    }
    std::vector<int32_t> expected;
    for (int32_t time = 840; time <= 2400; time += 120) expected.push_back(time);
    EXPECT_EQ(zoomed, expected) << "the climb from 840 to 1920, the shrink 2040 to 2280, the last 1 on leaving";
    EXPECT_EQ(Fsm(form).CurStateName(), "PatrolState");
    EXPECT_EQ(form.PlaneState(), EPlaneState::Fly);
    // The runway is 10 long; the plane flies on at 0.6 a step while it shrinks, hence 12.
    EXPECT_NEAR(form.Pos().y - HangarOf(Carrier(0)).HangarLogic()->InitPos.y, 12.0f, 1e-3) << "20 steps at 5";
}

TEST_F(PlaneAiTest, TheShrinkStartsInTheStepWhoseTimeReachesTheRunEndExactly) {
    // The runway of hangar 601 lengthened to 12: 2400 ms at speed 5, the end of step 20.
    Load<CSV::CSVHangarConfig>(
        "{ [601] = Row{ Id = 601, InitialAngle = 90, ViewAngle = { 180, 180 }, ViewRange = 1000, BeginTime = 5000,"
        "    TakeOffTime = 3000, Pos = { 0, 5 }, AppearPos = { 0, 0 }, TakeOffPos = { 0, 4 }, ReturnPos = { 0, 12 } } "
        "}");
    PlaneLogic& plane = Flying(301);
    // Step 19 ends at 2280, still on the run, and step 20 at exactly its end. That step counts in
    // full toward the shrink: 1.5 - 0.5 x 120 / 300 = 1.3.
    Step(19);
    Presenter().Forget();
    Step();
    EXPECT_THAT(Presenter().LinesOf("CbaSyncScale"), ElementsAre(fmt::format("CbaSyncScale {0} 1.3", plane.Srl())))
        << "120 of the 300 ms from 1.5 back to 1";
}

TEST_F(PlaneAiTest, APatrolPointOfTheAreaIsCarriedOntoTheShipAndEachCandidateCostsTwoDraws) {
    script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
    StartPvp();
    PatrolRegion region;
    // The texts are opposite corners, (-10, 20) and (10, 40).
    region.Init("-10#20", "10#40");
    EXPECT_EQ(region.Center(), engine::Vector2(0, 30));
    EXPECT_EQ(region.Width(), 20.0f);
    EXPECT_EQ(region.Height(), 20.0f);
    region.OnAirShipPosDirChanged({100, 100}, {0, 1});
    EXPECT_EQ(region.RegionToMap({3, 25}), engine::Vector2(103, 125));
    // The region keeps the ship's last position and heading. Facing right, ahead is +x and the
    // ship's right is -y, so (3, 25) becomes (100 + 25, 100 - 3).
    region.OnAirShipPosDirChanged({100, 100}, {1, 0});
    EXPECT_EQ(region.RegionToMap({3, 25}), engine::Vector2(125, 97)) << "x to the ship's right, y ahead";
    EXPECT_EQ(DrawsDuring([&] { region.GetNextPatrolPos({1000, 1000}); }), 2) << "the first candidate is far enough";
    PatrolRegion point;
    // A region without size makes each candidate (0, 0), the plane's own position, so all five
    // tries fail at two draws each. Its corners coincide with the plane as well, which leaves
    // zero.
    point.Init("0#0", "0#0");
    engine::Vector2 next;
    EXPECT_EQ(DrawsDuring([&] { next = point.GetNextPatrolPos({0, 0}); }), 10) << "five candidates refused";
    EXPECT_EQ(next, engine::Vector2::zero()) << "no corner lies away from the plane";
}

TEST_F(PlaneAiTest, TheBezierBreakawayOver30UnitsAt7LastsItsCeiledTimeAfterTwoDraws) {
    PlaneLogic& plane = Flying(307);
    CbaLogic& form = *plane.Cba();
    IFighter& target = EnemyAt(form.Pos());
    // Set before the state is entered, because entry lays out the breakaway: its draws and total
    // time are checked before any step.
    form.AttackTargetSrl = target.Srl();
    DrawCounter draws;
    form.Fsm()->ChangeState("BezierAvoidState");
    EXPECT_EQ(draws.Draws(), 2) << "the side, then the angle";
    const auto& bezier = dynamic_cast<const BezierAvoidState&>(*form.Fsm()->GetState("BezierAvoidState"));
    EXPECT_EQ(bezier.BezierTotalTime(), 4286);  // ceil(30 / 7 x 1000)
    Step(36);                                   // 4320 ms: the curve is done and the next step patrols
    EXPECT_EQ(Fsm(form).CurStateName(), "BezierAvoidState");
    Step();
    EXPECT_EQ(Fsm(form).CurStateName(), "PatrolState");
}

// Adds a robot forced into its attack state. The member robot is null until Robot is called; the
// ring search builds its own plane and the alarm test needs none.
class RobotAiTest : public PlaneAiTest {
protected:
    // The standard robot at its hangar point, its attack state entered; it has cast when told.
    MechaBaseState& Robot(bool cast) {
        PlaneLogic& plane = Flying(308);
        robot = plane.Mecha();
        robot->Fsm()->ChangeState("AttackState");
        auto& state = dynamic_cast<MechaBaseState&>(*robot->Fsm()->GetState("AttackState"));
        if (cast) robot->GetSkillCmp()->UseSkillByID(3001, ShipOf(1)->Srl());
        // Comes last, so that lines from entering the state and from the cast do not mix with
        // those of the call under test.
        Presenter().Forget();
        return state;
    }

    MechaLogic* robot = nullptr;
};

TEST_F(RobotAiTest, ATargetStraightAboveFacesLeftWithTheNinetyDegreeUpAnimation) {
    MechaBaseState& state = Robot(true);
    // An x offset of 0 is neither left nor right; the tie goes to the left.
    IFighter& target = EnemyAt(robot->Pos() + engine::Vector2(0, 50));
    state.SetDirAndPlayAnim(&target, true);
    EXPECT_EQ(robot->Dir(), engine::Vector2::left());
    const std::string srl = std::to_string(robot->Plane()->Srl());
    EXPECT_THAT(Presenter().LinesOf("SpinePlayAnimation"),
                ElementsAre("SpinePlayAnimation " + srl + " atk_up90 false 0 -1",
                            "SpinePlayAnimation " + srl + " atk_up90 true 1 1.5"));
}

TEST_F(RobotAiTest, TheAngleBucketsBelongToTheLowerBucket) {
    struct Case {
        engine::Vector2 offset;
        const char* name;
    };
    MechaBaseState& state = Robot(true);
    // (50, 50) lies at exactly 45 degrees, halfway between 30 and 60, and gets the lower 30. (50,
    // -10) is about 11 degrees down and gives 0, (-10, -50) about 79 and gives 90, (-30, -50)
    // about 59 and gives 60.
    for (const Case& c : {Case{{50, 50}, "atk_up30"}, Case{{50, -10}, "atk_0"}, Case{{-10, -50}, "atk_down90"},
                          Case{{-30, -50}, "atk_down60"}}) {
        SCOPED_TRACE(c.name);
        Presenter().Forget();
        IFighter& target = EnemyAt(robot->Pos() + c.offset);
        state.SetDirAndPlayAnim(&target, true);
        const std::vector<std::string> lines = Presenter().LinesOf("SpinePlayAnimation");
        ASSERT_FALSE(lines.empty());
        // The spaces around the name make it match as a whole word.
        EXPECT_NE(lines[0].find(std::string(" ") + c.name + " "), std::string::npos) << lines[0];
    }
}

TEST_F(RobotAiTest, ARobotThatHasNotCastTurnsButPlaysNoSkillAnimation) {
    MechaBaseState& state = Robot(false);
    IFighter& target = EnemyAt(robot->Pos() + engine::Vector2(30, 5));
    state.SetDirAndPlayAnim(&target, true);
    EXPECT_EQ(robot->Dir(), engine::Vector2::right());
    EXPECT_THAT(Presenter().LinesOf("SpinePlayAnimation"), IsEmpty());
}

TEST_F(RobotAiTest, TheRingSearchTakesALoneCandidateWithoutADraw) {
    AddCarrier(EFactionType::Defense, 1, 120, {309});
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    StartPvp();
    PlaneLogic& plane = PlaneOf(Carrier(0));
    plane.Sortie(&HangarOf(Carrier(0)));
    MechaLogic& circling = *plane.Mecha();
    circling.Fsm()->ChangeState("PatrolState");  // its first entry finds nothing: the view range is set then
    auto& patrol = dynamic_cast<MechaRotatePatrolState&>(*circling.Fsm()->GetState("PatrolState"));
    // Cleared so that the target checked below comes from RingSearch and not from an earlier
    // search.
    circling.RotateTargetSrl = 0;
    bool found = false;
    // A needless draw would shift the later results of the battle's random stream.
    EXPECT_EQ(DrawsDuring([&] { found = patrol.RingSearch(); }), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(circling.RotateTargetSrl, ShipOf(1)->Srl());
}

TEST_F(RobotAiTest, TheBulletAlarmTurnsAwayFromTheSideWithMoreBulletsBeyondTheAlarmNumber) {
    // The circled point is straight above the robot, so the sign of x tells a bullet's side: (5,
    // 50) is right, (-5, 50) left.
    const engine::Vector2 circled{0, 100};
    const engine::Vector2 own{0, 0};
    const std::vector<engine::Vector2> right(4, engine::Vector2{5, 50});
    std::vector<engine::Vector2> fourAndOne = right;
    fourAndOne.push_back({-5, 50});
    EXPECT_EQ(MechaRotateTargetState::AlarmOf(circled, own, fourAndOne, 3), 1.0f);
    std::vector<engine::Vector2> threeAndThree(3, engine::Vector2{5, 50});
    threeAndThree.insert(threeAndThree.end(), 3, engine::Vector2{-5, 50});
    // Six bullets in all, yet three on each side: neither side exceeds 3 or outweighs the other,
    // so there is no alarm.
    EXPECT_EQ(MechaRotateTargetState::AlarmOf(circled, own, threeAndThree, 3), 0.0f);
    std::vector<engine::Vector2> leftMore(4, engine::Vector2{-5, 50});
    EXPECT_EQ(MechaRotateTargetState::AlarmOf(circled, own, leftMore, 3), -1.0f);
}

}  // namespace
}  // namespace game::battletest
