// The Bezier rockets: the curve time from distance and speed, the placement onto the
// target when it is used up (with the rocket as its own direction rule both calls of a
// step advance the clock), the aim turn after a lost target, and the child rocket's
// straight flight without a target.

#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/HuoJianBezierMovement.h"
#include "battle/weapons/MovementMath.h"
#include "tests/battle/weapons/MovementKit.h"

namespace game::battletest {
namespace {

using engine::Vector2;
using State = HuoJianBezierMovement::EState;

// Builds rocket trajectories and counts the steps flown. The bullet comes from the base fixture
// and is shared by the rockets of a test, so tests that fly several set its position again before
// each Init.
class BezierRocketTest : public MovementTest {
protected:
    BulletMovementData Rocket(float speed, std::vector<float> curve = {0.5f, 0.2f, 0.5f, 0.8f},
                              EBulletMovementType route = EBulletMovementType::HuoJianBezier,
                              float angleSpeed = 90.0f) {
        BulletMovementData track = Track(route, EBulletDir::HuoJianBezier, speed, {}, angleSpeed);
        // The curve goes into a new shared list for each record, so changing one track's curve
        // can't affect another.
        track.BezierCurveParams = std::make_shared<const std::vector<float>>(std::move(curve));
        return track;
    }

    // The steps of 120 ms until the rocket leaves its curve.
    int StepsOnTheCurve(HuoJianBezierMovement& rocket, bool ownDirectionRule) {
        // The limit keeps a rocket that stays on its curve from hanging the test. The -1 then
        // fails the comparison with the expected step count.
        for (int step = 1; step <= 100; ++step) {
            if (ownDirectionRule) {
                Fly(rocket, 120);
            } else {
                bullet.pos = rocket.GetPos(120);
            }
            if (rocket.State() != State::Bezier) return step;
        }
        return -1;
    }

    Dummy* target = nullptr;
    HuoJianBezierMovement rocket;
};

TEST_F(BezierRocketTest, ThreeHundredUnitsAtSpeedHundredTakeAThreeSecondCurveEndingOnTheTarget) {
    for (bool own : {true, false}) {
        // Each pass places a new target and resets the bullet, which the pass before left at the
        // end of its flight.
        target = &Place({0.0f, 300.0f});
        bullet.pos = Vector2::zero();
        bullet.dir = Vector2::up();
        bullet.targetSrl = target->srl;
        rocket.Clear();
        rocket.Init(Rocket(100.0f), &bullet);
        // 300 units at 100 per second take 3 s, held as 3000 ms.
        EXPECT_EQ(rocket.BezierTotalTime(), 3000);
        // With one call per step, 25 steps of 120 ms use up the 3000 ms and the 26th leaves the
        // curve. With two calls a step counts 240 ms: 12 steps make 2880, the 13th passes 3000,
        // and the 14th finds the rocket off the curve.
        EXPECT_EQ(StepsOnTheCurve(rocket, own), own ? 14 : 26);
        // An exact comparison works because the rocket is put onto the target at the end.
        EXPECT_EQ(bullet.pos, target->pos);
    }
}

TEST_F(BezierRocketTest, WithoutABulgeItRunsAlongTheSegmentToTheTarget) {
    target = &Place({0.0f, 300.0f});
    bullet.targetSrl = target->srl;
    // Four zeros take away the sideways bend. Start and target both lie on the y axis, so x has to
    // stay 0 in position and direction.
    rocket.Init(Rocket(100.0f, {0.0f, 0.0f, 0.0f, 0.0f}), &bullet);
    for (int step = 0; step < 10; ++step) {
        Fly(rocket, 120);
        EXPECT_NEAR(bullet.pos.x, 0.0f, 1e-4f);
        EXPECT_NEAR(bullet.dir.x, 0.0f, 1e-4f);
    }
}

TEST_F(BezierRocketTest, ASpeedOfZeroOrAStartOnTheTargetPutsItOntoTheTargetAtItsFirstStep) {
    target = &Place({0.0f, 300.0f});
    bullet.targetSrl = target->srl;
    rocket.Init(Rocket(0.0f), &bullet);
    // Distance over a speed of zero gives no finite time, and the stored value is the lowest
    // integer. Being negative, it counts as used up at the first step.
    EXPECT_EQ(rocket.BezierTotalTime(), INT32_MIN);
    EXPECT_EQ(rocket.GetPos(120), target->pos);

    HuoJianBezierMovement onTarget;
    bullet.pos = target->pos;
    onTarget.Init(Rocket(100.0f), &bullet);
    EXPECT_EQ(onTarget.BezierTotalTime(), 0);
    EXPECT_EQ(onTarget.GetPos(120), target->pos);
}

TEST_F(BezierRocketTest, RocketsFromEitherSideOfTheShipBulgeOutward) {
    target = &Place({0.0f, 300.0f});
    bullet.targetSrl = target->srl;
    std::vector<float> sides;
    for (float x : {-20.0f, 20.0f}) {
        HuoJianBezierMovement side;
        bullet.pos = {x, 0.0f};
        side.Init(Rocket(100.0f), &bullet);
        // Subtracting the start leaves only the sideways motion. The target lies at x = 0, so a
        // straight path from -20 would move right; a negative value means that the bulge outweighs
        // it.
        sides.push_back(side.GetPos(120).x - x);
    }
    EXPECT_LT(sides[0], 0.0f);
    EXPECT_NEAR(sides[0], -sides[1], 1e-3f);
}

TEST_F(BezierRocketTest, ALostTargetStopsItForOneStepThenItTurnsTowardTheLastSeenPosition) {
    target = &Place({300.0f, 300.0f});
    bullet.targetSrl = target->srl;
    rocket.Init(Rocket(100.0f), &bullet);
    Fly(rocket, 120);
    const Vector2 lastSeen = target->pos;
    Remove(*target);
    // A second fighter is placed elsewhere, so a rocket that picked a new target would end up
    // facing it instead of the last seen position.
    Place({0.0f, -500.0f});
    const Vector2 stopped = bullet.pos;
    Fly(rocket, 120);
    EXPECT_EQ(bullet.pos, stopped);
    EXPECT_EQ(rocket.State(), State::Aim);
    // The limit of 40 steps ends the loop even if the turn doesn't finish, and the state check
    // after it then fails.
    for (int step = 0; step < 40 && rocket.State() == State::Aim; ++step) Fly(rocket, 120);
    EXPECT_EQ(rocket.State(), State::FixedDir);
    EXPECT_NEAR(movement::UnsignedAngle(bullet.dir, lastSeen - stopped), 0.0f, 1.0f);
}

TEST_F(BezierRocketTest, ATargetItsPoolHasDeletedIsNeverReadAndCountsAsLost) {
    target = &Place({300.0f, 300.0f});
    bullet.targetSrl = target->srl;
    rocket.Init(Rocket(100.0f), &bullet);
    Fly(rocket, 120);
    // Unlike Remove, this also frees the object, so the target pointer must not be used
    // afterwards. The rocket has to act as it does for a target that was merely removed.
    RemoveAndFree(*target);
    const Vector2 stopped = bullet.pos;
    Fly(rocket, 120);
    EXPECT_EQ(bullet.pos, stopped);
    EXPECT_EQ(rocket.State(), State::Aim);
}

TEST_F(BezierRocketTest, WithoutAngleSpeedTheRocketSnapsOntoTheLastSeenLineAndTheChildKeepsItsFacing) {
    const std::vector<float> curve{0.5f, 0.2f, 0.5f, 0.8f};
    ChildHuoJianBezierMovement child;
    // The cast gives both list entries the same pointer type, so one loop can run the parent and
    // the child class through the same steps.
    for (HuoJianBezierMovement* kind : {&rocket, static_cast<HuoJianBezierMovement*>(&child)}) {
        const bool isChild = kind == &child;
        target = &Place({300.0f, 300.0f});
        bullet.pos = Vector2::zero();
        bullet.dir = Vector2::up();
        bullet.targetSrl = target->srl;
        kind->Init(Rocket(100.0f, curve,
                          isChild ? EBulletMovementType::ChildHuoJianBezier : EBulletMovementType::HuoJianBezier, 0.0f),
                   &bullet);
        Fly(*kind, 120);
        const Vector2 lastSeen = target->pos;
        Remove(*target);
        // Saved just before the step that notices the loss, because the child must keep exactly
        // this direction.
        const Vector2 facing = bullet.dir;
        Fly(*kind, 120);
        EXPECT_EQ(kind->State(), State::FixedDir) << isChild;
        if (isChild) {
            EXPECT_EQ(bullet.dir, facing);
        } else {
            // The rocket doesn't move in the step that loses the target, so its current position
            // is also where the line to the last seen point starts.
            EXPECT_EQ(bullet.dir, (lastSeen - bullet.pos).normalized());
        }
    }
}

TEST_F(BezierRocketTest, AChildRocketWithoutTargetFliesStraightAlongItsStartDirection) {
    ChildHuoJianBezierMovement child;
    bullet.dir = Vector2(1.0f, 1.0f).normalized();
    child.Init(Rocket(100.0f, {0.5f, 0.2f, 0.5f, 0.8f}, EBulletMovementType::ChildHuoJianBezier), &bullet);
    // Without a target the child skips the curve and is in its fixed direction right after Init.
    EXPECT_EQ(child.State(), State::FixedDir);
    const Vector2 start = bullet.dir;
    for (int step = 0; step < 3; ++step) {
        Fly(child, 120);
        EXPECT_EQ(bullet.dir, start);
    }
    // Three steps of 120 ms at 100 units per second cover 0.36 * 100 = 36 units. In straight
    // flight each step counts once, unlike on the curve.
    EXPECT_NEAR((bullet.pos - start * 36.0f).magnitude(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game::battletest
