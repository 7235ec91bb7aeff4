// A plane in a running battle: its forms by the mecha row, a sortie from a hangar, hits
// and their statistics and death news, a recycled plane out of the battle, healing, slows,
// the switches between its two forms, and the two steering objects of a form.

#include <gmock/gmock.h>

#include <algorithm>

#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/core/PlayerFightInfo.h"
#include "battle/core/ShapeBase.h"
#include "battle/core/VectorRotate.h"
#include "battle/weapons/ECtrlFlag.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/units/PlaneFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts a PVP battle with a carrier and drives its planes by hand: a test sends a plane out of a
// hangar, then hits, heals, slows or steps it and reads the outcome from the plane, the event
// recorder, the presenter's lines and the error log. Flying chains the usual start; a test that
// wants several planes, or one before its sortie, calls StartWithCarrier itself. Extra buff rows
// and a listener for the sortie go in before Flying, because it builds and launches the plane at
// once. One step is 120 ms of battle time.
class PlaneFighterTest : public PlaneKitTest {
protected:
    // A carrier with one plane of the row, sent out of its hangar at once.
    PlaneLogic& Flying(int32_t mechaId) {
        AirShipLogic& ship = StartWithCarrier(120, {mechaId});
        PlaneLogic& plane = PlaneOf(ship);
        plane.Sortie(&HangarOf(ship));
        return plane;
    }

    // Tells "no entry" (-1) from a recorded hurt of 0. The player must already be in the
    // statistics, which the fixture's SetUp sees to by adding OWN_PLAYER to the script.
    int64_t HurtOf(uint32_t planeSrl) const {
        PlaneFightData** entry = factory.statistics->GetPlayer(OWN_PLAYER)->planeFightDatas.Find(planeSrl);
        return entry != nullptr ? (*entry)->hurtValue : -1;
    }

    bool Logged(const std::string& text) const { return testing::AnyContains(log->Errors(), text); }

    // Holds a line for each event listened to, the label and then the arguments, as in "PlaneDead
    // 301". Lines pile up until cleared, so a test clears them between two phases it checks apart.
    EventRecorder events;
};

TEST_F(PlaneFighterTest, TheFormsFollowTheMechaRowsFormKind) {
    struct Case {
        int32_t mechaId;
        bool cba, mecha;
    };
    AirShipLogic& ship = StartWithCarrier(120, {301, 303, 305, 306});
    // The cases stand in the order of the ids given to the carrier, since index i picks both the
    // case and the plane. Row 306 gives neither form, yet its plane is still registered and still
    // carries buff 1.
    const Case cases[] = {{301, true, false}, {303, true, true}, {305, true, false}, {306, false, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].mechaId);
        PlaneLogic& plane = PlaneOf(ship, i);
        EXPECT_EQ(plane.Cba() != nullptr, cases[i].cba);
        EXPECT_EQ(plane.Mecha() != nullptr, cases[i].mecha);
        EXPECT_FALSE(plane.IsAlive()) << "no form is current before the first sortie";
        EXPECT_TRUE(plane.IsExist());
        // An assertion rather than an expectation, because the next line indexes the list.
        ASSERT_EQ(plane.GetBuffCmp()->BuffList().size(), 1u);
        EXPECT_EQ(plane.GetBuffCmp()->BuffList()[0]->Id(), 1);
    }
    EXPECT_TRUE(Logged("机甲表ID=306 From字段不能为0"));
    EXPECT_EQ(PlaneOf(ship, 1).Mecha()->ConfigID(), 304) << "the robot of a switching aircraft has its own row";
}

TEST_F(PlaneFighterTest, ASortiePlacesTheAircraftAtItsHangarAndMarksPlaneAndHangarUsed) {
    // Listening has to start before Flying, which posts the event during the sortie.
    events.Listen<int32_t>(GameEventID::PlaneSortie, "PlaneSortie");
    PlaneLogic& plane = Flying(301);
    const HangarLogic& hangar = *plane.Cba()->Hangar();
    // Normalized, so the factor 2 in the barrel check below is a distance: the barrel lies two
    // units ahead of the aircraft along the runway.
    const engine::Vector2 runway = (hangar.ReturnPos - hangar.AppearPos).normalized();
    EXPECT_EQ(plane.Plane(), plane.Cba());
    EXPECT_EQ(plane.Cba()->Pos(), hangar.InitPos);
    EXPECT_EQ(plane.Cba()->Dir(), runway) << "the take-off faces it along the runway";
    EXPECT_EQ(plane.ConfigID(), 301);
    EXPECT_NE(plane.Shape(), nullptr);
    EXPECT_EQ(plane.PlaneData()->PlaneTimeData()->State, PlaneUsingState::InUse);
    EXPECT_TRUE(HangarOf(Carrier(0)).InCd());
    EXPECT_THAT(events.lines, ElementsAre("PlaneSortie 301"));
    EXPECT_EQ(plane.GetBarrelPos(), hangar.InitPos + runway * 2.0f);
    EXPECT_THAT(Presenter().LinesOf("CreateCba"),
                ElementsAre(fmt::format("CreateCba 2 {0} {1} 301 601 1", plane.Srl(), Carrier(0).Srl())));
}

TEST_F(PlaneFighterTest, AHitRecordsTheHurtThereWasToTakeAndEveryHitAtZeroPostsPlaneDead) {
    PlaneLogic& plane = Flying(301);
    events.Listen<int32_t>(GameEventID::PlaneDead, "PlaneDead");
    events.Listen<uint32_t, int32_t>(GameEventID::MechaHpChanged, "MechaHpChanged");
    plane.SetHP(30);
    // Drops whatever SetHP posted, leaving only the lines of the hit.
    events.lines.clear();
    plane.OnDamage({0, 50});
    // The hit is 50 but only 30 hp were left, so 30 is recorded, while the hp itself is not
    // clamped and goes to 30 - 50 = -20.
    EXPECT_EQ(HurtOf(plane.Srl()), 30);
    EXPECT_EQ(plane.HP(), -20);
    EXPECT_THAT(events.lines, ElementsAre(fmt::format("MechaHpChanged {0} -20", plane.Srl()), "PlaneDead 301"));
    EXPECT_EQ(plane.Cba()->PlaneState(), EPlaneState::Landing) << "the aircraft flies home instead of dying";
    events.lines.clear();
    // The second hit starts from -20 and ends at -70. It adds nothing to the statistics but posts
    // PlaneDead again, so a listener must cope with more than one for the same plane.
    plane.OnDamage({0, 50});
    EXPECT_EQ(HurtOf(plane.Srl()), 30) << "no hp left to record";
    EXPECT_THAT(events.lines, ElementsAre(fmt::format("MechaHpChanged {0} -70", plane.Srl()), "PlaneDead 301"));
}

TEST_F(PlaneFighterTest, ARecycledPlaneIsOutOfTheBattleUntilItsNextSortie) {
    PlaneLogic& plane = Flying(301);
    plane.Recycle();
    // Listening starts after Recycle, so the empty list below speaks of the hit alone.
    events.Listen<int32_t>(GameEventID::PlaneDead, "PlaneDead");
    const int32_t hp = plane.HP();
    plane.OnDamage({10, 5000});
    EXPECT_EQ(plane.HP(), hp);
    EXPECT_THAT(events.lines, IsEmpty());
    EXPECT_FALSE(plane.IsAlive());
    EXPECT_EQ(plane.Shape(), nullptr);
    // With no form in use the getters answer neutral values, a zero vector and id 0, where the
    // same plane gave 301 after its sortie.
    EXPECT_EQ(plane.CannonDir(), engine::Vector2::zero());
    EXPECT_EQ(plane.ConfigID(), 0);
    ListRecycle<IFighter*> seen;
    plane.GetFightersInView(ERelationType::Self, {EFighterType::Mecha}, seen);
    EXPECT_EQ(seen.Count(), 0);
    EXPECT_TRUE(plane.IsExist()) << "it stays registered";
}

TEST_F(PlaneFighterTest, HealingByPercentFloorsCapsAndTellsTheViewButHealingByValueChangesNothing) {
    PlaneLogic& plane = Flying(301);
    plane.SetHP(1000);
    // Forgets the calls made so far, so that the one line expected below is the heal's.
    Presenter().Forget();
    plane.AddHpByPct(10);  // floor(3002 x 10 x 0.01) = 300 (hp is doubled in PVP)
    EXPECT_EQ(plane.HP(), 1300);
    EXPECT_THAT(Presenter().LinesOf("FighterAttrChange"),
                ElementsAre(fmt::format("FighterAttrChange 2 {0} 1000 1300 1 0", plane.Srl())));
    // 1300 + 3002 would be 4302; the cap holds it at the full 3002.
    plane.AddHpByPct(100);
    EXPECT_EQ(plane.HP(), 3002);
    // The hp is already full here, so the logged error is what tells a refused heal from a capped
    // one.
    plane.AddHpByValue(5);
    EXPECT_EQ(plane.HP(), 3002);
    EXPECT_TRUE(Logged("takes no hp by value"));
}

TEST_F(PlaneFighterTest, SlowsCompoundOnEveryFormAndOneRecoveryUndoesThemAll) {
    PlaneLogic& plane = Flying(303);
    // Each slow works on the speed the last one left: 10 x 0.5 x 0.5 = 2.5 for the aircraft and 6
    // x 0.5 x 0.5 = 1.5 for the robot.
    plane.ReduceMoveSpeedByPct(50);
    plane.ReduceMoveSpeedByPct(50);
    EXPECT_FLOAT_EQ(plane.Cba()->Speed(), 2.5f);
    EXPECT_FLOAT_EQ(plane.Cba()->OutSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(plane.Mecha()->Speed(), 1.5f) << "the form that is not current is slowed too";
    plane.RecoverMoveSpeed();
    EXPECT_FLOAT_EQ(plane.Cba()->Speed(), 10.0f);
    EXPECT_FLOAT_EQ(plane.Mecha()->Speed(), 6.0f);
}

TEST_F(PlaneFighterTest, ASwitchingPlaneTurnsIntoItsRobotAndBackKeepingItsNumbersAndBuffs) {
    // Row 1 is repeated next to the new row 71 because the plane carries buff 1 from its creation.
    Load<CSV::CSVBuffConfig_N>(
        "{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 }, [71] = Row{ BuffID = 71, BuffType = 1, Duration = -1 "
        "} }");
    PlaneLogic& plane = Flying(303);
    plane.SetHP(77);
    // Buff 71 is added by hand while the aircraft is current, so finding it after the switch shows
    // that the buffs stay with the plane and not with a form.
    plane.GetBuffCmp()->AddBuff(71, nullptr);
    Presenter().Forget();
    Step();  // no switch energy is needed: the aircraft asks at its first step
    EXPECT_EQ(plane.Plane(), plane.Mecha());
    EXPECT_EQ(plane.Mecha()->Pos(), plane.Pos()) << "the robot stands where the plane is";
    EXPECT_EQ(plane.Mecha()->Dir(), engine::Vector2::up());
    EXPECT_EQ(plane.HP(), 77);
    const std::vector<Buff*>& buffs = plane.GetBuffCmp()->BuffList();
    EXPECT_TRUE(std::any_of(buffs.begin(), buffs.end(), [](const Buff* buff) { return buff->Id() == 71; }));
    EXPECT_THAT(Presenter().LinesOf("ModifyTowardType"),
                ElementsAre(fmt::format("ModifyTowardType {0} 3", plane.Srl())));
    Step(2);  // 240 ms of robot time
    EXPECT_EQ(plane.Plane(), plane.Cba());
    EXPECT_EQ(plane.HP(), 77);
}

TEST_F(PlaneFighterTest, ARobotShotDownSwitchesBackAndTheAircraftHeadsHome) {
    PlaneLogic& plane = Flying(303);
    Step();
    // Must stop the test on failure: a hit on the aircraft form also ends in Landing, and the
    // checks below would then pass without a robot.
    ASSERT_EQ(plane.Plane(), plane.Mecha());
    plane.OnDamage({0, 5000});
    EXPECT_EQ(plane.Plane(), plane.Cba());
    EXPECT_EQ(plane.Cba()->PlaneState(), EPlaneState::Landing);
}

TEST_F(PlaneFighterTest, APlaneWithoutARobotRowIgnoresItsSwitchRequests) {
    PlaneLogic& plane = Flying(305);
    // Three steps are enough to show it, as row 303, which has a robot, switches at the first.
    Step(3);
    EXPECT_EQ(plane.Plane(), plane.Cba());
}

TEST_F(PlaneFighterTest, TheAircraftCountsItsFlightTimeOnlyInTheAirAndAnUnlimitedOneNever) {
    AirShipLogic& ship = StartWithCarrier(120, {301, 302});
    CbaLogic& limited = *PlaneOf(ship, 0).Cba();
    CbaLogic& unlimited = *PlaneOf(ship, 1).Cba();
    PlaneOf(ship, 0).Sortie(&HangarOf(ship));
    PlaneOf(ship, 1).Sortie(&HangarOf(ship));
    Step(3);
    EXPECT_EQ(limited.GetCurLastingTime(), 0) << "still taking off";
    // Set by hand to end the take-off at a known moment, so the count starts from 0 here: 100
    // steps x 120 ms = 12000.
    limited.SetPlaneState(EPlaneState::Fly);
    unlimited.SetPlaneState(EPlaneState::Fly);
    Step(100);
    EXPECT_EQ(limited.GetCurLastingTime(), 12000);
    // The manager's record for the plane keeps pace with the form's own counter.
    EXPECT_EQ(ship.PlaneMgr()->GetPlaneTimeData(PlaneOf(ship, 0).Srl()).LastTime, 12000);
    Step(150);  // 30000 ms in the air
    EXPECT_EQ(limited.PlaneState(), EPlaneState::Landing);
    // The counter starts over once the aircraft turns home, so it cannot be read as the length of
    // the finished flight.
    EXPECT_EQ(limited.GetCurLastingTime(), 0);
    EXPECT_EQ(unlimited.PlaneState(), EPlaneState::Fly);
    EXPECT_EQ(unlimited.GetCurLastingTime(), 0);
}

TEST_F(PlaneFighterTest, APlaneTakesItsShipsPerKindValuesAtItsFirstStep) {
    AirShipLogic& ship = StartWithCarrier(120, {301});
    PlaneLogic& plane = PlaneOf(ship);
    // The plane's own value before the first step, read so that the match with the ship further
    // down can be credited to that step.
    EXPECT_EQ(plane.BattleAttrData()->GetAntiDamageDeepen(ESkillDamageType::ShiDan), 1);
    Step();
    const BattleAttrDataBase& shipAttr = *ship.BattleAttrData();
    // The kit's ships have none.
    EXPECT_EQ(plane.BattleAttrData()->GetAntiDamageDeepen(ESkillDamageType::ShiDan),
              shipAttr.GetAntiDamageDeepen(ESkillDamageType::ShiDan));
    EXPECT_EQ(plane.BattleAttrData()->GetCritChance(), 100) << "crit stays the row's";
}

// Asks the steering objects directly with a time in milliseconds instead of stepping the battle,
// so each result comes from one call on a form still at its hangar point.
class PlaneSteeringTest : public PlaneFighterTest {
protected:
    // The aircraft form at its hangar point, facing its InitDir (left), turning at 90 degrees a second.
    CbaLogic& Form() {
        PlaneLogic& plane = Flying(301);
        return *plane.Cba();
    }
};

TEST_F(PlaneSteeringTest, ATargetStraightBehindTurnsTheFormCounterClockwiseByTheAngleSpeedTimesTheStep) {
    CbaLogic& form = Form();
    const engine::Vector2 pos = form.Pos();
    const engine::Vector2 dir = form.Dir();
    // Exactly 180 degrees off, where both ways round are equally long; the tie goes
    // counter-clockwise.
    form.MovePath()->SetTargetPos(pos - dir * 10.0f);
    const engine::Vector2 next = form.MovePath()->GetPos(120, 10);
    // At speed 10 a step of 120 ms covers 1.2 units, so dividing by 1.2 leaves the unit heading.
    const engine::Vector2 step = (next - pos) * (1.0f / 1.2f);
    const engine::Vector2 expected = RotateByDegrees(dir, 10.8f);  // 90 x 120 / 1000
    EXPECT_NEAR(step.x, expected.x, 1e-5);
    EXPECT_NEAR(step.y, expected.y, 1e-5);
    EXPECT_EQ(form.Pos(), pos) << "GetPos changes nothing";
}

TEST_F(PlaneSteeringTest, ATargetWithinTheTurnIsHeadedStraightAtAndLimitMoveOrNoTimeHoldsThePlace) {
    Load<CSV::CSVBuffConfig_N>(
        "{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 },"
        "  [70] = Row{ BuffID = 70, BuffType = 1, Duration = -1, CtrlFlag = { 2 } } }");
    CbaLogic& form = Form();
    const engine::Vector2 pos = form.Pos();
    // 5 degrees is less than the 10.8 the form can turn in one step, so it takes the target's
    // direction without overshooting.
    const engine::Vector2 aside = RotateByDegrees(form.Dir(), 5.0f);
    form.MovePath()->SetTargetPos(pos + aside * 100.0f);
    const engine::Vector2 next = form.MovePath()->GetPos(120, 10);
    EXPECT_NEAR(next.x, pos.x + aside.x * 1.2f, 1e-4);
    EXPECT_NEAR(next.y, pos.y + aside.y * 1.2f, 1e-4);
    EXPECT_EQ(form.MovePath()->GetPos(0, 10), pos);
    // The target and the full step time stay as before, so the buff alone accounts for the form
    // holding its place.
    form.Plane()->GetBuffCmp()->AddBuff(70, nullptr);
    EXPECT_EQ(form.MovePath()->GetPos(120, 10), pos);
}

TEST_F(PlaneSteeringTest, TheFacingFollowsTheLastMoveAndStaysWhenTheFormStandsStill) {
    CbaLogic& form = Form();
    // The tracker started at the origin, where the form was built; the sortie placed the
    // form without it.
    EXPECT_EQ(form.DirChange()->GetDir(120), form.Pos().normalized());
    const engine::Vector2 dir = form.Dir();
    EXPECT_EQ(form.DirChange()->GetDir(120), dir);
    form.SetPos(form.Pos() + engine::Vector2(3, 4));
    // The move (3, 4) is 5 long, which gives (0.6, 0.8).
    EXPECT_EQ(form.DirChange()->GetDir(120), engine::Vector2(0.6f, 0.8f));
    // Still the old dir: GetDir reports a heading but does not write it to the form.
    EXPECT_EQ(form.DirChange()->GetDir(120), dir) << "no move since: the form's facing";
}

}  // namespace
}  // namespace game::battletest
