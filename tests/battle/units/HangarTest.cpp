// A carrier's hangars and plane manager in a running battle: hangar points on the ship,
// the begin and take-off pauses, the draw among ready hangars, one launch per step, the
// phase the screens read, and the hand-over of the planes when the carrier is cleared.

#include <gmock/gmock.h>

#include <limits>

#include "battle/units/HangarController.h"
#include "battle/units/PlaneManager.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/units/PlaneFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Starts battles with carriers of given config rows and follows their hangars and planes from step
// to step. The ship's plane manager holds a hangar controller, which picks the hangar, and a plane
// controller, which keeps the plane list; the tests look into both. Times are exact battle times
// in steps of 120 ms, and the draws are counted because the choice among hangars uses random
// numbers.
class HangarTest : public PlaneKitTest {
protected:
    bool Logged(const std::string& text) const { return testing::AnyContains(log->Errors(), text); }

    // Steps until the battle time is `time` after `start`.
    void StepTo(int32_t start, int32_t time) {
        while (Now() - start < time) Step();
        // The wait must be a whole number of steps, such as 4920 = 41 * 120; otherwise the loop
        // runs past it and this fails. A failure leaves only this helper, and the test goes on.
        ASSERT_EQ(Now() - start, time);
    }
};

TEST_F(HangarTest, TheHangarPointsAreOffsetsInTheShipsFrameAndFollowItsTurns) {
    AirShipLogic& ship = StartWithCarrier(120, {});
    const HangarLogic& hangar = *HangarOf(ship).HangarLogic();
    const engine::Vector2 at = ship.Pos();
    // The ship faces up here, so an offset straight ahead is added to y.
    EXPECT_EQ(hangar.InitPos, at + engine::Vector2(0, 5));
    EXPECT_EQ(hangar.ReturnPos, at + engine::Vector2(0, 10));
    EXPECT_NEAR(hangar.InitDir.x, -1, 1e-6) << "the ship's facing turned 90 degrees counter-clockwise";
    EXPECT_NEAR(hangar.InitDir.y, 0, 1e-6);
    // Only the facing changes. The hangar reference taken earlier shows the new points, so they
    // are not frozen when the ship is set up.
    ship.SetPosAndDir(at, engine::Vector2(1, 0));
    EXPECT_NEAR(hangar.InitPos.x, at.x + 5, 1e-5) << "ahead of a ship facing right";
    EXPECT_NEAR(hangar.InitPos.y, at.y, 1e-5);
    EXPECT_NEAR(hangar.TakeOffPos.x, at.x + 4, 1e-5);
    // The launch direction turns with the ship: a facing of (1, 0) turned 90 degrees
    // counter-clockwise is (0, 1).
    EXPECT_NEAR(hangar.InitDir.y, 1, 1e-6);
}

TEST_F(HangarTest, TheBeginPauseHoldsTheFirstLaunchAndTheTakeOffPauseOnlyTheLaterOnes) {
    AirShipLogic& ship = StartWithCarrier(120, {});
    // A hangar set up now, so its pauses count from a known time.
    Pooled<HangarController> hangars = TakePooled<HangarController>();
    // This controller stands beside the ship's own, whose pauses began when the battle was set up.
    hangars->Init(120, EFactionType::Defense, ship.Pos(), ship.Dir());
    const int32_t start = Now();
    HangarCdData& hangar = *hangars->List().at(0);
    StepTo(start, 4920);
    EXPECT_FALSE(hangar.CanUse());
    Step();  // 5040: past the begin pause; the take-off pause does not hold the first launch
    EXPECT_TRUE(hangar.CanUse());
    // Use starts the take-off pause. It is still running exactly 3000 ms later and is over one
    // step after that.
    hangar.Use();
    StepTo(start, 5040 + 3000);
    EXPECT_TRUE(hangar.InCd()) << "the take-off pause itself still counts";
    EXPECT_FALSE(hangar.CanUse());
    Step();
    EXPECT_TRUE(hangar.CanUse());
}

TEST_F(HangarTest, TwoReadyHangarsCostOneDraw) {
    AirShipLogic& ship = StartWithCarrier(121, {});
    // 45 steps are 5400 ms, and a begin pause is over by 5040.
    Step(45);  // past the begin pauses
    HangarCdData* picked = nullptr;
    // One draw settles the choice between the two; drawing once for each hangar would give 2.
    EXPECT_EQ(DrawsDuring([&] { EXPECT_TRUE(ship.PlaneMgr()->GetHangarController()->TryGetCanUseHangar(picked)); }), 1);
}

TEST_F(HangarTest, OneReadyHangarIsTakenWithoutADraw) {
    AirShipLogic& ship = StartWithCarrier(122, {});
    Step(45);
    HangarCdData* picked = nullptr;
    // A needless draw would shift the numbers that later draws from the same source get.
    EXPECT_EQ(DrawsDuring([&] { EXPECT_TRUE(ship.PlaneMgr()->GetHangarController()->TryGetCanUseHangar(picked)); }), 0);
    EXPECT_EQ(picked, &HangarOf(ship, 0)) << "602 sees no enemy";
}

TEST_F(HangarTest, WithoutAnEnemyInViewNoPlaneLeaves) {
    AddCarrier(EFactionType::Defense, 1, 122, {301});
    StartPvp();
    // 602 sees nothing and 601 is the only other: no enemy ship in this battle at all.
    AirShipLogic& ship = Carrier(0);
    // 12000 ms is longer than the begin pause and the plane's 10000 ms of waiting, so the missing
    // enemy is what holds the plane back.
    Step(100);
    EXPECT_EQ(PlaneOf(ship).PlaneData()->PlaneTimeData()->State, PlaneUsingState::InCache);
}

TEST_F(HangarTest, ReadyPlanesLeaveOnePerStepInListOrderAndTheScreensSeeTheirPhase) {
    AirShipLogic& ship = StartWithCarrier(121, {301, 302});
    EventRecorder events;
    events.Listen<int32_t>(GameEventID::PlaneSortie, "PlaneSortie");
    PlaneLogic& first = PlaneOf(ship, 0);
    PlaneLogic& second = PlaneOf(ship, 1);
    // A copy of the phase as it is now; the launch below does not change it. CountTime is the
    // length of the current phase: 10000 while the plane waits, 30000 once it is in use.
    const PlaneTimeStateData waiting = ship.PlaneMgr()->GetPlaneTimeData(first.Srl());
    EXPECT_EQ(waiting.State, PlaneUsingState::InCache);
    EXPECT_EQ(waiting.CountTime, 10000);
    // The first plane is watched because it heads the list; the next check then sees the very step
    // in which it left.
    RunUntil([&] { return first.PlaneData()->PlaneTimeData()->State == PlaneUsingState::InUse; }, 100);
    EXPECT_EQ(second.PlaneData()->PlaneTimeData()->State, PlaneUsingState::InCache) << "one launch per step";
    EXPECT_THAT(events.lines, ElementsAre("PlaneSortie 301"));
    EXPECT_THAT(Presenter().LinesOf("ModifyTowardType"),
                ElementsAre(fmt::format("ModifyTowardType {0} 1", first.Srl())));
    Step();
    EXPECT_EQ(second.PlaneData()->PlaneTimeData()->State, PlaneUsingState::InUse) << "through the other hangar";
    const PlaneTimeStateData flying = ship.PlaneMgr()->GetPlaneTimeData(first.Srl());
    EXPECT_EQ(flying.State, PlaneUsingState::InUse);
    EXPECT_EQ(flying.CountTime, 30000);
    EXPECT_EQ(flying.LastTime, 0) << "the aircraft is still taking off";
    // An unknown plane number gives an empty phase, so a caller need not check the number first.
    EXPECT_EQ(ship.PlaneMgr()->GetPlaneTimeData(12345).State, PlaneUsingState::None);
}

TEST_F(HangarTest, AClearedCarrierHandsItsPlanesToAnotherCarrierOfItsSide) {
    AddCarrier(EFactionType::Defense, 1, 120, {301});
    AddCarrier(EFactionType::Defense, 2, 121, {302});
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    StartPvp();
    AirShipLogic& dying = Carrier(0);
    AirShipLogic& heir = Carrier(1);
    PlaneLogic& plane = PlaneOf(dying);
    // Puts the filling time off its normal value, so that the hand-over can be seen to set it
    // back.
    plane.PlaneData()->PlaneTimeData()->ChangeFillingTime(-1);
    // Read before the damage, so the owner is compared with a number taken while both carriers
    // were whole.
    const uint32_t heirSrl = heir.Srl();
    dying.OnDamage({0, 5000});
    // The hand-over happens in the step that follows the damage, not inside OnDamage.
    Step();
    EXPECT_EQ(plane.PlaneData()->OwnerSrl(), heirSrl);
    const auto& heirPlanes = heir.PlaneMgr()->GetPlaneController()->PlaneList();
    // Asserted, because the next line reads index 1.
    ASSERT_THAT(heirPlanes, SizeIs(2));
    EXPECT_EQ(heirPlanes[1], &plane) << "after the heir's own planes";
    EXPECT_NE(plane.PlaneData()->PlaneTimeData()->GetRemainFillingTime(), std::numeric_limits<int32_t>::max())
        << "the filling time is back to its initial value";
    const HangarLogic* hangar = plane.Cba()->Hangar();
    // The heir has two hangars and either may be picked, so the test accepts both.
    EXPECT_TRUE(hangar == HangarOf(heir, 0).HangarLogic() || hangar == HangarOf(heir, 1).HangarLogic());
}

TEST_F(HangarTest, AnHeirWithoutHangarsLeavesTheFlyingPlaneItsOldPointsAndStillTakesIt) {
    AddCarrier(EFactionType::Defense, 1, 120, {301});
    AddCarrier(EFactionType::Defense, 2, 123, {});
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    StartPvp();
    AirShipLogic& dying = Carrier(0);
    AirShipLogic& heir = Carrier(1);
    PlaneLogic& plane = PlaneOf(dying);
    // Sent out by hand, so the plane is already flying with the points of its old hangar when the
    // carrier dies.
    plane.Sortie(&HangarOf(dying));
    // Kept by value, since the carrier that owns the hangar is about to be cleared.
    const engine::Vector2 returnPos = plane.Cba()->Hangar()->ReturnPos;
    const uint32_t heirSrl = heir.Srl();
    dying.OnDamage({0, 5000});
    Step();
    EXPECT_TRUE(Logged("Hangar List 数量为0"));
    EXPECT_TRUE(Logged("keeps its old hangar points"));
    EXPECT_EQ(plane.PlaneData()->OwnerSrl(), heirSrl);
    ASSERT_NE(plane.Cba()->Hangar(), nullptr);
    EXPECT_EQ(plane.Cba()->Hangar()->ReturnPos, returnPos);
    // Having no hangar does not keep the heir from listing the plane.
    EXPECT_THAT(heir.PlaneMgr()->GetPlaneController()->PlaneList(), ElementsAre(&plane));
}

}  // namespace
}  // namespace game::battletest
