// The trajectories that need little state: standing still, riding on the muzzle, the
// straight shot that may start at the barrel, the homing rocket and the circling bullet.

#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/HuoJianMovement.h"
#include "battle/weapons/LineNoLockTargetMovement.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/RoundMovement.h"
#include "battle/weapons/SimpleMovements.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/weapons/MovementKit.h"

namespace game::battletest {
namespace {

using engine::Vector2;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

using SimpleMovementsTest = MovementTest;

TEST_F(SimpleMovementsTest, StandingStillKeepsTheStartPlacementAndFollowingTheCasterRidesOnItsMuzzle) {
    bullet.pos = {3.0f, 4.0f};
    NoMoveMovement still;
    still.Init(Track(EBulletMovementType::WuGuiJi, EBulletDir::None, 100.0f), &bullet);
    EXPECT_EQ(still.GetPos(0), Vector2(3.0f, 4.0f));
    // The track's speed of 100 has no effect: 120 ms at that speed would otherwise move the bullet
    // 12 units.
    EXPECT_EQ(still.GetPos(120), Vector2(3.0f, 4.0f));

    shooter->barrel = {5.0f, 5.0f};
    bullet.localOffset = {1.0f, 2.0f};
    FollowCasterMovement muzzle;
    muzzle.Init(Track(EBulletMovementType::FollowCater, EBulletDir::None, 0.0f), &bullet);
    // The offset's y runs along the cannon, its x to the cannon's right.
    ExpectNear(muzzle.GetPos(0), {6.0f, 7.0f});
    // The muzzle is read anew at each step, so turning the cannon moves the bullet. Facing right,
    // the cannon's right-hand side points down: (-5, 0) + 2 x (1, 0) + 1 x (0, -1) = (-3, -1).
    shooter->cannonDir = {1.0f, 0.0f};
    shooter->barrel = {-5.0f, 0.0f};
    ExpectNear(muzzle.GetPos(120), {-3.0f, -1.0f});
}

TEST_F(SimpleMovementsTest, AStraightShotStartsAtTheBarrelOnlyWhenItsParameterCutsToOne) {
    struct Case {
        std::vector<float> special;
        bool atBarrel;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The parameter is cut towards zero before it is compared: 1.9 becomes 1 and starts at the
    // barrel, 2.0 stays 2 and does not. A missing or infinite parameter keeps the bullet's own
    // place.
    const std::vector<Case> cases{{{1.0f}, true},  {{1.9f}, true}, {{0.0f}, false},
                                  {{2.0f}, false}, {{}, false},    {{inf}, false}};
    shooter->barrel = {10.0f, 0.0f};
    for (const Case& c : cases) {
        // Place and direction are set again for each case, since the body below changes both.
        bullet.pos = {0.0f, -20.0f};
        bullet.dir = {1.0f, 0.0f};
        LineNoLockTargetMovement shot;
        shot.Init(Track(EBulletMovementType::ZhiXian, EBulletDir::FaceCannonDir, 100.0f, c.special), &bullet);
        // The test plays the bullet's part and stores each answer, because the next step starts
        // from the bullet's own position.
        bullet.pos = shot.GetPos(0);
        ExpectNear(bullet.pos, c.atBarrel ? Vector2(10.0f, 0.0f) : Vector2(0.0f, -20.0f));
        // The flight keeps the start direction, whatever the facing shows.
        bullet.dir = {0.0f, 1.0f};
        const Vector2 from = bullet.pos;
        // 100 units a second over 120 ms is 12 units, along the direction held at Init.
        ExpectNear(shot.GetPos(120), from + Vector2(12.0f, 0.0f));
    }
}

TEST_F(SimpleMovementsTest, TheSpeedIsDrawnOnceWithItsOffsets) {
    BulletMovementData track = Track(EBulletMovementType::ZhiXian, EBulletDir::None, 100.0f);
    // Two offsets still cost one draw. An extra draw would shift the results that later users of
    // the same random sequence get.
    track.RandomSpeedOffset = std::make_shared<const std::vector<float>>(std::vector<float>{2.0f, 5.0f});
    LineNoLockTargetMovement shot;
    EXPECT_EQ(DrawsDuring([&] { shot.Init(track, &bullet); }), 1);
}

class HomingRocketTest : public MovementTest {
protected:
    // The rocket at the origin facing up; answers the direction of its first 120 ms step.
    Vector2 FirstStepToward(Vector2 targetPos, float angleSpeed) {
        Dummy& target = Place(targetPos);
        bullet.targetSrl = target.srl;
        rocket.Init(Track(EBulletMovementType::HuoJian, EBulletDir::FaceRoute, 100.0f, {}, angleSpeed), &bullet);
        EXPECT_EQ(rocket.GetPos(0), bullet.pos);
        return rocket.GetPos(120) - bullet.pos;
    }

    HuoJianMovement rocket;
};

TEST_F(HomingRocketTest, TurnsAtMostItsAngleSpeedPerStep) {
    const Vector2 step = FirstStepToward({100.0f, 0.0f}, 90.0f);
    // 90 degrees a second over 120 ms allows 10.8 degrees. The target lies 90 degrees to the
    // right, so the full allowance is used; the sign is negative because the turn is clockwise.
    EXPECT_NEAR(movement::SignedAngle(Vector2::up(), step), -10.8f, 1e-3f);
    EXPECT_NEAR(step.magnitude(), 12.0f, 1e-4f);
}

TEST_F(HomingRocketTest, TurnsExactlyTheRemainingAngleWhenItIsSmaller) {
    // The target is 4 degrees off, less than the 10.8 allowed, so the step must point straight at
    // it; a full turn would overshoot by 6.8 degrees.
    const Vector2 toTarget = movement::Rotate(Vector2::up(), 4.0f) * 100.0f;
    const Vector2 step = FirstStepToward(toTarget, 90.0f);
    EXPECT_NEAR(movement::UnsignedAngle(step, toTarget), 0.0f, 1e-2f);
}

TEST_F(HomingRocketTest, AnAngleSpeedOfZeroNeverTurns) {
    ExpectNear(FirstStepToward({100.0f, 0.0f}, 0.0f), {0.0f, 12.0f});
}

TEST_F(HomingRocketTest, FliesStraightOnOnceItsTargetsObjectCarriesAnotherSerial) {
    Dummy& target = Place({100.0f, 0.0f});
    const uint32_t locked = target.srl;
    bullet.targetSrl = locked;
    rocket.Init(Track(EBulletMovementType::HuoJian, EBulletDir::FaceRoute, 100.0f, {}, 90.0f), &bullet);
    Remove(target);
    Dummy& reused = Place({100.0f, 0.0f});
    // These two checks guard the setup: the test means something only if the new fighter reuses
    // the old object under a new serial. A rocket that trusted the address alone would turn
    // towards it.
    ASSERT_EQ(&reused, &target);
    ASSERT_NE(reused.srl, locked);
    ExpectNear(rocket.GetPos(120), {0.0f, 12.0f});
}

TEST_F(HomingRocketTest, FliesStraightOnWithoutReadingATargetItsPoolHasDeleted) {
    Dummy& target = Place({100.0f, 0.0f});
    bullet.targetSrl = target.srl;
    rocket.Init(Track(EBulletMovementType::HuoJian, EBulletDir::FaceRoute, 100.0f, {}, 90.0f), &bullet);
    // The object is gone after this call, so neither the test nor the rocket may touch it; a
    // pointer kept since launch would dangle.
    RemoveAndFree(target);
    ExpectNear(rocket.GetPos(120), {0.0f, 12.0f});
}

class CirclingTest : public MovementTest {
protected:
    void Launch(float follow) {
        bullet.roundRadius = 50.0f;
        // The first special parameter sets the circling time in milliseconds, the second whether
        // the centre follows the caster. The angle speed of 90 gives 10.8 degrees per 120 ms step.
        circle.Init(Track(EBulletMovementType::Round, EBulletDir::FaceRoute, 100.0f, {1000.0f, follow}, 90.0f),
                    &bullet);
    }

    RoundMovement circle;
};

TEST_F(CirclingTest, CirclesForNineStepsFromItsStartDirectionAndLeavesOnTheTenth) {
    shooter->pos = {10.0f, 0.0f};
    Launch(0.0f);
    bullet.pos = circle.GetPos(0);
    ExpectNear(bullet.pos, {10.0f, 50.0f});
    // Eight steps make 960 ms, still under the 1000 given, so a ninth is flown on the circle and
    // ends at 1080 ms. The angle is then 9 x 10.8 = 97.2 degrees from the start.
    for (int step = 1; step <= 9; ++step) {
        bullet.pos = circle.GetPos(120);
        ExpectNear(bullet.pos, Vector2(10.0f, 0.0f) + movement::Rotate({0.0f, 50.0f}, 10.8f * step));
    }
    const Vector2 last = bullet.pos;
    // The way out is taken from the bullet's facing at that moment. Its length of 2 must not
    // count: the step stays 12 units long, not 24.
    bullet.dir = {2.0f, 0.0f};
    ExpectNear(circle.GetPos(120), last + Vector2(12.0f, 0.0f));
}

TEST_F(CirclingTest, AFollowedCasterThatDiesLeavesTheCircleStillForOneStepAboutItsLastCentre) {
    shooter->pos = {10.0f, 0.0f};
    Launch(1.0f);
    bullet.pos = circle.GetPos(120);
    ExpectNear(bullet.pos, Vector2(10.0f, 0.0f) + movement::Rotate({0.0f, 50.0f}, 10.8f));
    shooter->pos = {20.0f, 0.0f};
    bullet.pos = circle.GetPos(120);
    ExpectNear(bullet.pos, Vector2(20.0f, 0.0f) + movement::Rotate({0.0f, 50.0f}, 21.6f));
    // The step after the death neither moves the bullet nor adds to its angle. The one after that
    // goes on from 21.6 to 32.4 degrees about (20, 0), the last centre known, though it is the
    // fourth step flown.
    Remove(*shooter);
    const Vector2 standing = bullet.pos;
    EXPECT_EQ(circle.GetPos(120), standing);
    ExpectNear(circle.GetPos(120), Vector2(20.0f, 0.0f) + movement::Rotate({0.0f, 50.0f}, 32.4f));
}

}  // namespace
}  // namespace game::battletest
