// The preview's Bezier rockets: the curve drawn towards its fixed point with control
// points that draw in as the rocket approaches, the clock advanced by both calls of a
// step, the rocket put on the point, the aim turn and the straight flight after it.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "preview/XCannonLogic.h"
#include "preview/movements/XHuoJianBezierMovement.h"
#include "tests/preview/MovementFixture.h"

namespace game::testing {
namespace {

using namespace NerroBattle;

const std::vector<float> kCurve = {0.5f, 0.3f, 0.5f, 0.6f};

// The curve point at t with the inner control points k times d ahead along f and to the
// side r = (f.y, -f.x) times the sign.
Vector2 CurvePoint(Vector2 p0, Vector2 p3, Vector2 f, float sign, float d, double t) {
    const Vector2 r{f.y, -f.x};
    const Vector2 p1 = p0 + (r * (sign * kCurve[0]) + f * kCurve[1]) * d;
    const Vector2 p2 = p0 + (r * (sign * kCurve[2]) + f * kCurve[3]) * d;
    const double u = 1.0 - t;
    auto at = [&](float a, float b, float c, float e) {
        return static_cast<float>(u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * e);
    };
    return {at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)};
}

class BezierMovementTest : public MovementTest {
protected:
    XBulletLogic* Rocket(IFighter* from = nullptr, EBulletMovementType route = EBulletMovementType::HuoJianBezier,
                         int32_t dir = 4, float angleSpeed = 0.0f) {
        Shot shot;
        shot.route = route;
        shot.dir = dir;
        shot.speed = 12.0f;
        shot.angleSpeed = angleSpeed;
        shot.bezier = kCurve;
        return Shoot(shot, from);
    }
    XHuoJianBezierMovement& Curve(XBulletLogic& bullet) {
        return *dynamic_cast<XHuoJianBezierMovement*>(bullet.Movement()->Movement());
    }
};

TEST_F(BezierMovementTest, ARocketTwelveUnitsOutAtSpeedTwelveLeavesItsCurveOnTheSixthStepOnItsPoint) {
    // The caster stands left of and below the rocket, facing up: the curve bows right.
    caster->barrel = {1012.0f, 1008.0f};
    XBulletLogic* bullet = Rocket();
    XHuoJianBezierMovement& curve = Curve(*bullet);
    EXPECT_EQ(curve.BezierTotalTime(), 1000);
    EXPECT_EQ(curve.Sign(), 1.0f);
    const Vector2 p0{1012.0f, 1008.0f};
    const Vector2 target = ShowSkillBattle::kHuoJianBezierTargetPos;
    EXPECT_EQ(bullet->Pos(), p0) << "the creation step does not move it";
    ExpectNear(bullet->Dir(), Vector2(6.0f, 3.6f).normalized(), 1e-5f);
    Vector2 before = p0;
    for (double t : {0.12, 0.36, 0.60, 0.84, 1.08}) {
        Steps(1);
        const float d = (before - target).magnitude();
        ExpectNear(bullet->Pos(), CurvePoint(p0, target, {0.0f, 1.0f}, 1.0f, d, t), 1e-3f);
        EXPECT_EQ(curve.State(), XHuoJianBezierMovement::EState::Bezier) << "t " << t;
        before = bullet->Pos();
    }
    Steps(1);
    EXPECT_EQ(bullet->Pos(), target);
    // Without an angle speed the aim takes no time: it holds the direction it had to the
    // point before this step.
    EXPECT_EQ(curve.State(), XHuoJianBezierMovement::EState::FixedDir);
    const Vector2 heading = (target - before).normalized();
    ExpectNear(bullet->Dir(), heading, 1e-6f);
    Steps(1);
    EXPECT_GT((bullet->Pos() - target).magnitude(), 0.1f) << "it flies on at the speed of its last curve step";
    ExpectNear((bullet->Pos() - target).normalized(), heading, 1e-5f);
}

TEST_F(BezierMovementTest, MirroredCasterGeometryGivesAMirroredCurve) {
    caster->barrel = {1012.0f, 1008.0f};
    StandInCaster* mirrored = AddCaster(901);
    mirrored->pos = {1024.0f, 1000.0f};
    mirrored->barrel = {1012.0f, 1008.0f};
    XBulletLogic* right = Rocket();
    XBulletLogic* left = Rocket(mirrored);
    EXPECT_EQ(Curve(*left).Sign(), -1.0f);
    for (int step = 0; step < 5; ++step) {
        Steps(1);
        EXPECT_NEAR(left->Pos().x - 1012.0f, 1012.0f - right->Pos().x, 1e-3f) << "step " << step;
        EXPECT_NEAR(left->Pos().y, right->Pos().y, 1e-3f) << "step " << step;
        // The fifth step evaluates the curve past its end point.
        if (step < 4) {
            EXPECT_GT(right->Pos().x, 1012.0f) << "step " << step;
        }
    }
}

TEST_F(BezierMovementTest, TheAimTurnsAtTheAngleSpeedAndThenHoldsTheDirectionToThePoint) {
    caster->barrel = {1012.0f, 1008.0f};
    XBulletLogic* bullet = Rocket(nullptr, EBulletMovementType::HuoJianBezier, 4, 90.0f);
    Steps(5);
    const Vector2 before = bullet->Pos();
    const Vector2 facing = bullet->Dir();
    Steps(1);
    XHuoJianBezierMovement& curve = Curve(*bullet);
    ASSERT_EQ(curve.State(), XHuoJianBezierMovement::EState::Aim);
    const Vector2 heading = (ShowSkillBattle::kHuoJianBezierTargetPos - before).normalized();
    const float angle = Vector2::Angle(facing, heading);
    // ceil(angle / 90 degrees a second) ms, one step of 120 ms after another.
    const int32_t aimSteps = (static_cast<int32_t>(std::ceil(angle / 90.0f * 1000.0f)) + 119) / 120;
    ASSERT_GT(aimSteps, 1);
    EXPECT_GT(Vector2::Angle(facing, bullet->Dir()), 1.0f);
    EXPECT_LT(Vector2::Angle(bullet->Dir(), heading), angle - 1.0f);
    Steps(aimSteps - 1);
    EXPECT_EQ(curve.State(), XHuoJianBezierMovement::EState::Aim);
    ExpectNear(bullet->Dir(), heading, 1e-4f);
    Steps(1);
    EXPECT_EQ(curve.State(), XHuoJianBezierMovement::EState::FixedDir);
    ExpectNear(bullet->Dir(), heading, 1e-5f);
}

TEST_F(BezierMovementTest, AChildRocketBowsToTheSideItsStartDirectionPointsAndTakesItsShipsFacingAsAhead) {
    // The main ship's first cannon, turned to face right while the ship faces up.
    auto* cannon = dynamic_cast<XCannonLogic*>(Fighter(2));
    ASSERT_NE(cannon, nullptr);
    cannon->InitPosAndDir({1000.0f, 1000.0f}, {1.0f, 0.0f});
    XBulletLogic* bullet = Rocket(cannon, EBulletMovementType::ChildHuoJianBezier, 1);
    const Vector2 p0 = bullet->Pos();
    const Vector2 target = ShowSkillBattle::kTargetPos;
    const Vector2 toTarget = (target - p0).normalized();
    const Vector2 v = bullet->Dir();
    const float sign = v.x * toTarget.y - v.y * toTarget.x < 0.0f ? -1.0f : 1.0f;
    XHuoJianBezierMovement& curve = Curve(*bullet);
    EXPECT_EQ(curve.Sign(), sign);
    const float distance = (target - p0).magnitude();
    EXPECT_EQ(curve.BezierTotalTime(), static_cast<int32_t>(std::ceil(distance / 12.0f * 1000.0f)));
    Steps(1);
    const double t = 120.0 / curve.BezierTotalTime();
    ExpectNear(bullet->Pos(), CurvePoint(p0, target, {0.0f, 1.0f}, sign, distance, t), 1e-3f);
}

}  // namespace
}  // namespace game::testing
