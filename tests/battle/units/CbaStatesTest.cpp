// The aircraft form between sortie and hangar: flying home when shot down, rolling in and
// being recycled; the switch energy from its own ticks or kills; and its combat: which
// enemy patrol picks up, the three ways of breaking away, firing only with the nose on
// the target, LimitMove and stealth in pursuit and breakaway, away points on the map edge.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/units/CbaCombatStates.h"
#include "battle/units/HangarLogic.h"
#include "battle/units/MechaAttrData.h"
#include "core/events/GameEventCenter.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/units/PlaneFormFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;

// Launches planes of chosen config rows from a carrier, puts aircraft and enemy at exact points,
// and checks the state machine after a known number of steps. A step is 120 ms of battle time,
// which the distances, angles and pauses below build on. Some tests wait for a state to come by
// itself, others enter it through Engage or ChangeState, so that one transition can be seen alone.
// The row ids passed to Launch decide the kind of breakaway, the source of energy and the runway,
// and the planes are then found by their index in that list.
class CbaStatesTest : public PlaneFormTest {};

TEST_F(CbaStatesTest, AnAircraftShotDownFliesHomeRollsInShrinkingAndIsRecycledWithFullNumbers) {
    AirShipLogic& ship = Launch({301});
    PlaneLogic& plane = PlaneOf(ship);
    CbaLogic& form = *plane.Cba();
    Step(20);
    ASSERT_EQ(StateOf(form), "PatrolState");
    plane.OnDamage({0, 50000});
    EXPECT_EQ(form.PlaneState(), EPlaneState::Landing) << "no death: the aircraft flies home";
    Presenter().Forget();
    const HangarLogic& hangar = *HangarOf(ship).HangarLogic();
    // Latched, because the aircraft stands exactly on the return point only for a moment before it
    // moves on toward the hangar.
    bool wasAtReturnPos = false;
    engine::Vector2 last;
    RunUntil(
        [&] {
            // The position is taken only while the plane lives, so last ends up as the final point
            // of the roll-in and not as whatever recycling leaves behind.
            if (plane.IsAlive()) {
                EXPECT_EQ(StateOf(form), "LandingState");
                wasAtReturnPos = wasAtReturnPos || form.Pos() == hangar.ReturnPos;
                last = form.Pos();
            }
            return !plane.IsAlive();
        },
        600);
    // RunUntil also stops after 600 steps, so this tells a recycled plane from one that never got
    // home.
    ASSERT_FALSE(plane.IsAlive()) << "recycled";
    EXPECT_TRUE(wasAtReturnPos) << "put on the return point before rolling in";
    EXPECT_LT(engine::Vector2::Distance(last, hangar.AppearPos), 0.5f) << "rolled in toward AppearPos";
    EXPECT_EQ(plane.HP(), plane.PlaneData()->MechaAttrData()->MaxHp());
    EXPECT_EQ(plane.PlaneData()->PlaneTimeData()->State, PlaneUsingState::InCache);
    EXPECT_EQ(form.PlaneState(), EPlaneState::Destroy);
    const std::vector<std::string> scales = Presenter().LinesOf("CbaSyncScale");
    ASSERT_FALSE(scales.empty());
    EXPECT_EQ(scales.back(), fmt::format("CbaSyncScale {0} 0.5", plane.Srl())) << "down to the initial zoom";
    EXPECT_THAT(Presenter().LinesOf("CbaDestroy"), ElementsAre(fmt::format("CbaDestroy {0}", plane.Srl())));
    const std::vector<Buff*>& buffs = plane.GetBuffCmp()->BuffList();
    EXPECT_TRUE(std::none_of(buffs.begin(), buffs.end(), [](const Buff* buff) { return buff->Id() == 1; }))
        << "recycling adds the runway buff and takes it off at once";
}

TEST_F(CbaStatesTest, TheSwitchEnergyComesOnlyFromTheAircraftsOwnTicksOrItsOwnKills) {
    AirShipLogic& ship = Launch({310, 310, 311});
    PlaneLogic& ticking = PlaneOf(ship, 0);
    PlaneLogic& other = PlaneOf(ship, 1);
    PlaneLogic& killer = PlaneOf(ship, 2);
    // Were the ticks shared between the two planes of row 310, each would have counted four by
    // now, past the 3 that trigger the switch.
    Step(24);  // 2880 ms: two ticks each, every aircraft posting its own
    EXPECT_EQ(ticking.Cba()->Energy(), 2);
    EXPECT_EQ(other.Cba()->Energy(), 2);
    EXPECT_EQ(killer.Cba()->Energy(), 0) << "an aircraft that gains by kills ignores the ticks";
    // The 25th step brings the time to 3000 ms.
    Step();  // the third tick fills the energy of 3, and the switch follows in the same step
    EXPECT_EQ(ticking.Plane(), ticking.Mecha());
    EXPECT_EQ(other.Plane(), other.Mecha());

    GameEventCenter& events = GameEventCenter::Instance();
    // The killer's number comes first, the target's second. The form compares the first with its
    // own plane.
    events.Post(GameEventID::KillTarget, ticking.Srl(), Enemy().Srl());
    EXPECT_EQ(killer.Cba()->Energy(), 0) << "another plane's kill";
    events.Post(GameEventID::KillTarget, killer.Srl(), Enemy().Srl());
    EXPECT_EQ(killer.Cba()->Energy(), 2);
    Step();
    // One kill gives 2, so the switch needs a second kill. Even then it waits for the next step;
    // posting the event only adds the energy.
    EXPECT_EQ(killer.Plane(), killer.Cba()) << "2 of 4";
    events.Post(GameEventID::KillTarget, killer.Srl(), Enemy().Srl());
    Step();
    EXPECT_EQ(killer.Plane(), killer.Mecha());
}

TEST_F(CbaStatesTest, PatrolPicksUpOnlyAnEnemyBeyondTheAvoidRange) {
    CbaLogic& form = *PlaneOf(Launch({312})).Cba();
    Place(form, {0, 0}, {0, 1});
    EnemyAt({0, 5});
    form.Fsm()->ChangeState("PatrolState");
    // Entering patrol beside an enemy only 5 units away picks no target, so the target number
    // stays 0.
    EXPECT_EQ(StateOf(form), "PatrolState");
    EXPECT_EQ(form.AttackTargetSrl, 0u);
    EnemyAt({0, 60});
    Step();
    EXPECT_EQ(StateOf(form), "PursueEnemyState");
    EXPECT_EQ(form.AttackTargetSrl, Enemy().Srl());
}

TEST_F(CbaStatesTest, InsideTheAvoidRangeEachKindBreaksAwayItsOwnWayAndNoneFires) {
    AirShipLogic& ship = Launch({312, 313, 314});
    EnemyAt({0, 5});
    // Entry i belongs to the i-th launched plane, so this order must match the row ids passed to
    // Launch.
    const char* const expected[] = {"TurnRoundAvoidState", "DirectAvoidState", "PursueEnemyState"};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The three start from the same point, facing and state, so whatever differs after the
        // step comes from their rows.
        Engage(*PlaneOf(ship, i).Cba(), {0, 0}, {0, 1}, "PursueEnemyState");
    }
    Step();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i]);
        const CbaLogic& form = *PlaneOf(ship, i).Cba();
        EXPECT_EQ(StateOf(form), expected[i]);
        EXPECT_EQ(form.GetSkillCmp()->CastingSkillID(), 0) << "the nose is on the target, but it is too close";
        // The target is at y = 5 and the plane below it, so the away point is 5 - 30 = -25. The
        // third plane stays in pursuit and has no such point to check.
        if (i < 2) {
            // fOutRange beyond the target, away from the plane (1.2 up after its move).
            EXPECT_EQ(form.MovePath()->TargetPos(), engine::Vector2(0, -25));
        }
    }
    Step(2);
    EXPECT_EQ(StateOf(*PlaneOf(ship, 2).Cba()), "PursueEnemyState") << "kind 3 sits by its target";
    EXPECT_EQ(PlaneOf(ship, 2).Cba()->GetSkillCmp()->CastingSkillID(), 0);
}

TEST_F(CbaStatesTest, AnAircraftFiresOnlyWithItsNoseOnTheTarget) {
    AirShipLogic& ship = Launch({314, 314});
    CbaLogic& onNose = *PlaneOf(ship, 0).Cba();
    CbaLogic& aside = *PlaneOf(ship, 1).Cba();
    // Both aircraft are 50 from the target, so range cannot explain why one fires and the other
    // does not; only the angle differs.
    EnemyAt({0, 50});
    Engage(onNose, {0, 0}, {0, 1}, "PursueEnemyState");
    Engage(aside, {-50, 50}, {0, 1}, "PursueEnemyState");  // the target is 90 degrees to its right
    Step();
    EXPECT_EQ(onNose.GetSkillCmp()->CastingSkillID(), 3001);
    // 10.8 degrees in a step of 0.12 s is a turn of 90 degrees a second, which leaves 79.2 degrees
    // to go.
    EXPECT_EQ(aside.GetSkillCmp()->CastingSkillID(), 0) << "turned 10.8 degrees only";
}

TEST_F(CbaStatesTest, LimitMoveFreezesTheDirectBreakawayButTheTurnRoundOneStillReturnsToPursuit) {
    AirShipLogic& ship = Launch({312, 313});
    CbaLogic& turnRound = *PlaneOf(ship, 0).Cba();
    CbaLogic& direct = *PlaneOf(ship, 1).Cba();
    EnemyAt({0, 5});
    Engage(turnRound, {0, 0}, {0, 1}, "TurnRoundAvoidState");
    Engage(direct, {0, 0}, {0, 1}, "DirectAvoidState");
    for (PlaneLogic* plane : {turnRound.Plane(), direct.Plane()})
        plane->GetBuffCmp()->AddBuff(LIMIT_MOVE_BUFF, nullptr);
    EnemyAt({0, 100});  // beyond fOutRange
    Step();
    // This breakaway ends on distance alone, so it can end while the aircraft stands still. The
    // direct one stays in its state as long as it is held.
    EXPECT_EQ(StateOf(turnRound), "PursueEnemyState");
    EXPECT_EQ(StateOf(direct), "DirectAvoidState");
    EXPECT_EQ(turnRound.Pos(), engine::Vector2(0, 0));
    EXPECT_EQ(direct.Pos(), engine::Vector2(0, 0));

    // With the limit gone from both, the change in the next step can be put down to the stealth.
    for (PlaneLogic* plane : {turnRound.Plane(), direct.Plane()}) plane->GetBuffCmp()->RemoveBuff(LIMIT_MOVE_BUFF);
    Enemy().GetBuffCmp()->AddBuff(STEALTH_BUFF, nullptr);
    Step();
    EXPECT_EQ(StateOf(turnRound), "PatrolState") << "a stealthed target ends the pursuit";
    EXPECT_EQ(StateOf(direct), "PatrolState") << "and the breakaway";
}

TEST_F(CbaStatesTest, AnAwayPointBeyondTheMapEdgeIsHeldOnTheEdge) {
    CbaLogic& form = *PlaneOf(Launch({313})).Cba();
    EnemyAt({490, 290});
    // The target lies 5 left of and 5 below the plane, so the away direction is the diagonal and
    // 30 units make about 21.2 on each axis: (511.2, 311.2) before it is held on the edge. Both
    // axes are out of range, so both bounds are tested at once.
    Engage(form, {495, 295}, {1, 0}, "DirectAvoidState");
    // 30 beyond the target lies outside (-500, -300)..(500, 300).
    const engine::Vector2 out = form.MovePath()->TargetPos();
    EXPECT_FLOAT_EQ(out.x, 500.0f);
    EXPECT_FLOAT_EQ(out.y, 300.0f);
}

TEST_F(CbaStatesTest, ARowWithoutATakeOffSpeedIsLoggedAndItsRunwayRunsTakeNoTime) {
    PlaneLogic& plane = PlaneOf(Launch({302}));
    CbaLogic& form = *plane.Cba();
    // Taken before any step, so the later comparison covers the whole take-off.
    const engine::Vector2 start = form.Pos();
    EXPECT_TRUE(testing::AnyContains(log->Errors(), "CSVMechaConfig row 302 has no take-off speed"));
    // Two steps are 240 ms, still short of 300; the third makes 360.
    Step(2);
    EXPECT_EQ(StateOf(form), "TakeOffState") << "the 300 ms of shrinking remain";
    Step();
    EXPECT_EQ(StateOf(form), "PatrolState");
    // A run that takes no time also covers no distance.
    EXPECT_EQ(form.Pos(), start);
    plane.OnDamage({0, 50000});
    RunUntil([&] { return !plane.IsAlive(); }, 200);
    EXPECT_FALSE(plane.IsAlive()) << "home, and in at once";
}

TEST_F(CbaStatesTest, ABezierSwingOfNoLengthEndsAtOnceWithoutLeavingTheMap) {
    CbaLogic& form = *PlaneOf(Launch({317})).Cba();
    EnemyAt({500, 0});
    Engage(form, {500, 0}, engine::Vector2::right(), "BezierAvoidState");  // the away point is held on the plane
    // The cast to a reference throws if the state is of another type, so no null check is needed.
    const auto& bezier = dynamic_cast<const BezierAvoidState&>(*form.Fsm()->GetState("BezierAvoidState"));
    // If the total were not 0 the rest would test an ordinary swing, hence the assertion.
    ASSERT_EQ(bezier.BezierTotalTime(), 0);
    Step();
    EXPECT_EQ(StateOf(form), "PatrolState");
    // The position must still be an exact, finite point: a not-a-number coordinate from a progress
    // over zero time would fail here.
    EXPECT_EQ(form.Pos(), engine::Vector2(500, 0));
}

}  // namespace
}  // namespace game::battletest
