// The preview's diffusion volleys: the line kind's speed ramps, pause and choice of
// approach, the sine approach, the curve kind's spiral, the trace kind's straight flight
// and the line-Bezier kind's line, turn and wave.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "preview/movements/XCurveDiffusionMovement.h"
#include "preview/movements/XLineDiffusionBezierMovement.h"
#include "preview/movements/XLineDiffusionMovement.h"
#include "tests/preview/MovementFixture.h"

namespace game::testing {
namespace {

using namespace NerroBattle;

class DiffusionTest : public MovementTest {
protected:
    XBulletLogic* Volley(EBulletMovementType route, int32_t dir, std::vector<float> special,
                         std::vector<float> randomSpeed = {}) {
        Shot shot;
        shot.route = route;
        shot.dir = dir;
        shot.speed = 10.0f;
        shot.special = std::move(special);
        shot.randomSpeed = std::move(randomSpeed);
        return Shoot(shot);
    }
    template <class T>
    T& Kind(XBulletLogic& bullet) {
        return *dynamic_cast<T*>(bullet.Movement()->Movement());
    }
};

TEST_F(DiffusionTest, TheLineKindSpeedsUpSlowsDownAgainstItsSpeedingTimePausesAndThenApproaches) {
    struct Case {
        std::vector<float> times;
        // The step's move over the full speed's, step by step.
        std::vector<float> factors;
    };
    const Case cases[] = {
        // Up 0.4, 0.8, 1.0 | switch | down 0.6, 0.2, 0.0 | switch | two still steps | the
        // choice | straight on at full speed.
        {{300, 300, 200}, {0.4f, 0.8f, 1.0f, 0, 0.6f, 0.2f, 0, 0, 0, 0, 0, 1.0f}},
        // Slowing measured against 200 ms: standing still from 240 until the slowing
        // clock reaches 600.
        {{200, 600, 0}, {0.6f, 1.0f, 0, 0.4f, 0, 0, 0, 0, 0, 0, 1.0f}},
    };
    for (const Case& c : cases) {
        std::vector<float> special = c.times;
        special.insert(special.end(), {1, 1, 1, 1, 0});
        XBulletLogic* bullet = Volley(EBulletMovementType::LineDiffusion, 9, special);
        EXPECT_EQ(bullet->Dir(), Vector2(0.0f, 1.0f)) << "it faces the target from its set-up";
        Vector2 before = bullet->Pos();
        for (size_t step = 0; step < c.factors.size(); ++step) {
            Steps(1);
            EXPECT_NEAR((bullet->Pos() - before).magnitude() / 1.2f, c.factors[step], 1e-4f)
                << "times " << c.times[0] << "/" << c.times[1] << " step " << step + 1;
            before = bullet->Pos();
        }
        EXPECT_EQ(Kind<XLineDiffusionMovement>(*bullet).State(), XLineDiffusionMovement::EState::Line2Target);
        EXPECT_EQ(bullet->Dir(), Vector2(0.0f, 1.0f));
    }
}

TEST_F(DiffusionTest, ATargetOffTheLineOfFireIsApproachedOnTheSineWave) {
    // The cannon points 36.87 degrees off the line to the target; the threshold is 0.
    caster->cannonDir = {0.6f, 0.8f};
    caster->barrel = {1000.0f, 990.0f};
    XBulletLogic* bullet = Volley(EBulletMovementType::LineDiffusion, 9, {120, 120, 0, 2, 2, 1, 1, 0});
    XLineDiffusionMovement& kind = Kind<XLineDiffusionMovement>(*bullet);
    // Up one step, switch, down to 0 in one step, switch, the choice.
    Steps(5);
    ASSERT_EQ(kind.State(), XLineDiffusionMovement::EState::Curve2Target);
    const Vector2 entry = bullet->Pos();
    const Vector2 side = kind.Sine().m_Sine.m_SinOffsetDir;
    EXPECT_NEAR(std::fabs(side.x), 1.0f, 1e-6f) << "square to the line to the target";
    Steps(1);
    ExpectNear(bullet->Pos(), entry + Vector2(0.0f, 1.2f), 1e-4f);
    Steps(1);
    ExpectNear(bullet->Pos(), entry + Vector2(0.0f, 2.4f) + side * (2.0f * std::sin(0.12f)), 1e-4f);
}

TEST_F(DiffusionTest, TheCurveKindSpiralsOutToItsRadiusTurnedByItsAngle) {
    const std::vector<float> spiral = {5, 480, 90, 480, 0, 1, 1, 1, 1, 180};
    XBulletLogic* bullet = Volley(EBulletMovementType::CurveDiffusion, 10, spiral);
    Steps(4);
    ExpectNear(bullet->Pos(), {995.0f, 1000.0f}, 1e-4f);
    Steps(1);
    EXPECT_EQ(Kind<XCurveDiffusionMovement>(*bullet).State(), XCurveDiffusionMovement::EState::Static);
    // Without a start facing (direction type 8 gives none) the spiral has no radius.
    XBulletLogic* still = Volley(EBulletMovementType::CurveDiffusion, 8, spiral);
    EXPECT_EQ(still->Dir(), Vector2::zero());
    Steps(4);
    EXPECT_EQ(still->Pos(), Vector2(1000.0f, 1000.0f));
}

TEST_F(DiffusionTest, TheTraceKindFliesStraightAtItsDrawnSpeedPastTheTargetKeepingItsFacing) {
    caster->cannonDir = {1.0f, 0.0f};
    caster->barrel = {1000.0f, 1018.0f};
    XBulletLogic* bullet = Volley(EBulletMovementType::LineDiffusionTrace, 11, {0, 0, 0}, {2.0f, 2.0f});
    const std::vector<Vector2> flight = Flight(*bullet, 3);
    ExpectNear(flight[0], {1000.0f, 1019.44f}, 1e-4f);
    ExpectNear(flight[2], {1000.0f, 1022.32f}, 1e-4f);
    EXPECT_EQ(bullet->Dir(), Vector2(1.0f, 0.0f));
}

TEST_F(DiffusionTest, TheLineBezierKindFliesItsLineForNineStepsAndSwitchesOnTheTenth) {
    caster->cannonDir = {1.0f, 0.0f};
    XBulletLogic* bullet = Volley(EBulletMovementType::LineDiffusionBezier, 12, {});
    XLineDiffusionBezierMovement& kind = Kind<XLineDiffusionBezierMovement>(*bullet);
    Steps(9);
    ExpectNear(bullet->Pos(), {1010.8f, 1000.0f}, 1e-3f);
    EXPECT_EQ(kind.CurTime(), 1080.0f);
    Steps(1);
    ExpectNear(bullet->Pos(), {1010.8f, 1000.0f}, 1e-3f);
    EXPECT_EQ(kind.State(), XLineDiffusionBezierMovement::EState::Line2Target);
    Steps(1);
    ExpectNear(
        bullet->Pos(),
        Vector2(1010.8f, 1000.0f) + (ShowSkillBattle::kTargetPos - Vector2(1010.8f, 1000.0f)).normalized() * 1.2f,
        1e-3f);
}

TEST_F(DiffusionTest, TheLineBezierKindWithoutAFacingStandsThroughItsLineAndWavesWithAmplitudeTwo) {
    XBulletLogic* bullet = Volley(EBulletMovementType::LineDiffusionBezier, 4, {});
    XLineDiffusionBezierMovement& kind = Kind<XLineDiffusionBezierMovement>(*bullet);
    ASSERT_EQ(bullet->Dir(), Vector2::zero());
    Steps(10);
    EXPECT_EQ(bullet->Pos(), Vector2(1000.0f, 1000.0f));
    Steps(1);
    EXPECT_EQ(kind.State(), XLineDiffusionBezierMovement::EState::Sin) << "the angle to no facing counts as 0";
    EXPECT_EQ(bullet->Pos(), Vector2(1000.0f, 1000.0f));
    Steps(2);
    // Along (0, 1) to the target, swung to one side by 2 sin(0.12).
    EXPECT_NEAR(bullet->Pos().y, 1002.4f, 1e-4f);
    EXPECT_NEAR(std::fabs(bullet->Pos().x - 1000.0f), 2.0f * std::sin(0.12f), 1e-4f);
}

}  // namespace
}  // namespace game::testing
