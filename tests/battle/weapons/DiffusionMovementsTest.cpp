// The diffusion kinds: the fan-out (speed ramps and pause, the spiral, the straight
// start), the choice between the straight and the sine approach, the side of the sine
// wave, and the flights without a target or after losing it.

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "battle/core/RandomUtils.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/CurveDiffusionMovement.h"
#include "battle/weapons/LineDiffusionBezierMovement.h"
#include "battle/weapons/LineDiffusionMovement.h"
#include "battle/weapons/LineDiffusionTraceMovement.h"
#include "battle/weapons/MovementMath.h"
#include "tests/battle/weapons/MovementKit.h"

namespace game::battletest {
namespace {

using engine::Vector2;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Matcher;

// Compares each component on its own, as the positions are sums of many rounded steps.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// All kinds fly the kit's single bullet, so a test that tries several kinds or cases puts its
// position, and where needed its direction, back in between.
class DiffusionTest : public MovementTest {
protected:
    // The lengths of the next steps of 120 ms.
    template <class Kind>
    std::vector<float> Moves(Kind& kind, int steps) {
        // Each entry is the straight distance between the positions before and after a step, so a
        // step that only changes state shows as 0. At speed 100 a full step covers 100 * 0.12 =
        // 12. Many tests ignore the result and use the call just to let time pass.
        std::vector<float> moves;
        for (int step = 0; step < steps; ++step) {
            const Vector2 from = bullet.pos;
            Fly(kind, 120);
            moves.push_back((bullet.pos - from).magnitude());
        }
        return moves;
    }

    // A line-diffusion bullet at the origin, facing up like the cannon, that turns to its
    // target at its first step; the sine amplitude 10 and frequency 1.
    void LaunchLine(LineDiffusionMovement& line, uint32_t targetSrl) {
        // The first three parameters, the times for speeding up, braking and pausing, are zero.
        // The bullet still passes through those states one step at a time, so it stands still for
        // three steps and flies in the fourth.
        bullet.targetSrl = targetSrl;
        line.Init(Track(EBulletMovementType::LineDiffusion, EBulletDir::LineDiffusionDir, 100.0f,
                        {0.0f, 0.0f, 0.0f, 10.0f, 10.0f, 1.0f, 1.0f, 30.0f}),
                  &bullet);
    }
};

// The order of states is speeding up, braking, pausing and then the approach to the target, here
// with 600, 600 and 240 ms.
TEST_F(DiffusionTest, LineDiffusionSpeedsUpBrakesAndPausesBeforeItHeadsForTheTarget) {
    Dummy& target = Place({0.0f, 1000.0f});
    bullet.targetSrl = target.srl;
    LineDiffusionMovement line;
    line.Init(Track(EBulletMovementType::LineDiffusion, EBulletDir::LineDiffusionDir, 100.0f,
                    {600.0f, 600.0f, 240.0f, 0.0f, 0.0f, 0.0f, 0.0f, 30.0f}),
              &bullet);
    // Five steps speed up by a fifth each, and one step without movement changes the state. Five
    // more brake from 0.8 to 0. The pause with its state changes takes four steps, and the
    // sixteenth step flies at full speed.
    const std::vector<float> fractions{0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.8f, 0.6f,
                                       0.4f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Matcher<float>> expected;
    for (float f : fractions) expected.push_back(FloatNear(12.0f * f, 1e-3f));
    EXPECT_THAT(Moves(line, 16), ElementsAreArray(expected));
    EXPECT_EQ(line.State(), LineDiffusionMovement::EState::Line2Target);
}

// The brake lasts 1200 ms, but its speed is 1 - t / 600, with the accelerate time as divisor. It
// reaches zero after 600 ms and is held there: a negative speed would move the bullet backwards.
TEST_F(DiffusionTest, BrakingDividesByTheAccelerateTimeSoALongerBrakeStandsStillAtTheEnd) {
    LineDiffusionMovement line;
    line.Init(Track(EBulletMovementType::LineDiffusion, EBulletDir::LineDiffusionDir, 100.0f,
                    {600.0f, 1200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 30.0f}),
              &bullet);
    // Five steps of speeding up and the step that changes state, so that the next call starts with
    // the first braking step.
    Moves(line, 6);
    const std::vector<float> braking = Moves(line, 10);
    // The fifth braking step is at 600 ms, the tenth at 1200 ms. Unclamped, the tenth would give 1
    // - 2 = -1 and a distance of 12.
    EXPECT_NEAR(braking[4], 0.0f, 1e-4f);
    EXPECT_NEAR(braking[9], 0.0f, 1e-4f);
    EXPECT_EQ(line.State(), LineDiffusionMovement::EState::FixedDirRetard);
}

// The angle is measured from the line of fire, which points up. 20 and 45 degrees lie on the two
// sides of the limit between the approaches.
TEST_F(DiffusionTest, TargetsNearTheLineOfFireAreApproachedStraightTheOthersOnASineWave) {
    struct Case {
        float degrees;
        LineDiffusionMovement::EState state;
    };
    for (const Case& c : {Case{20.0f, LineDiffusionMovement::EState::Line2Target},
                          Case{45.0f, LineDiffusionMovement::EState::Curve2Target}}) {
        bullet.pos = Vector2::zero();
        Dummy& target = Place(movement::Rotate(Vector2::up(), c.degrees) * 100.0f);
        LineDiffusionMovement line;
        LaunchLine(line, target.srl);
        // With all times zero, three steps lead through the fan-out to the choice of the approach.
        Moves(line, 3);
        EXPECT_EQ(line.State(), c.state) << c.degrees;
    }
}

// A draw from 0 to 100 decides the side, and 50 and 51 are the two values next to the border: up
// to 50 the wave starts towards negative y, from 51 towards positive y.
TEST_F(DiffusionTest, TheSideDrawPicksTheWavesSideAndItsFirstStepHasNoSidewaysOffset) {
    for (int32_t side : {50, 51}) {
        int32_t seed = 0;
        // Searches for a seed whose first draw is the wanted value, so the test depends on no
        // particular random sequence.
        for (;; ++seed) {
            RandomUtils::Init(seed);
            if (RandomUtils::RandomRange(0, 100) == side) break;
        }
        bullet.pos = Vector2::zero();
        // The target lies to the right, 90 degrees off the line of fire, so the bullet takes the
        // sine approach and y is exactly the sideways offset.
        Dummy& target = Place({100.0f, 0.0f});
        LineDiffusionMovement line;
        LaunchLine(line, target.srl);
        Moves(line, 2);
        // The seed is set again directly before the step that chooses the side, so that the draw
        // made there is the first one of the sequence.
        RandomUtils::Init(seed);
        Moves(line, 1);
        ASSERT_EQ(line.State(), LineDiffusionMovement::EState::Curve2Target);
        Fly(line, 120);
        // The phase is still 0 in the first step of the wave, so the bullet joins it without a
        // jump to the side.
        EXPECT_NEAR(bullet.pos.y, 0.0f, 1e-5f);
        Fly(line, 120);
        // The phase of the first sine step: 0.12 rad of amplitude 10.
        const float offset = 10.0f * engine::Mathf::Sin(0.12f);
        // The amount is 10 * sin(0.12), about 1.197; only the sign depends on the draw.
        EXPECT_NEAR(bullet.pos.y, side <= 50 ? -offset : offset, 1e-4f) << side;
    }
}

// The position of the target at launch is remembered, so the bullet still has a place to fly to
// when the target is gone before the approach begins.
TEST_F(DiffusionTest, ALineDiffusionBulletWhoseTargetGoesDuringThePauseHeadsForItsLaunchPosition) {
    Dummy& target = Place({100.0f, 100.0f});
    LineDiffusionMovement line;
    LaunchLine(line, target.srl);
    Moves(line, 2);
    ASSERT_EQ(line.State(), LineDiffusionMovement::EState::Static);
    Remove(target);
    Moves(line, 1);
    EXPECT_EQ(line.State(), LineDiffusionMovement::EState::Line);
    Fly(line, 120);
    // The target was placed on the diagonal, so a full step of 12 gives about 8.49 on each axis.
    // It starts from the origin, as the steps before it did not move the bullet.
    ExpectNear(bullet.pos, Vector2{1.0f, 1.0f}.normalized() * 12.0f);
}

// The spiral opens to radius 100 while it turns by 90 degrees from the upward direction, both
// within 1200 ms. The turn is counterclockwise, so ten steps end 100 to the left of the start: 10
// - 100 = -90.
TEST_F(DiffusionTest, ACurveDiffusionBulletRunsOutOnASpiralFromItsStart) {
    Dummy& target = Place({0.0f, 1000.0f});
    bullet.targetSrl = target.srl;
    bullet.pos = {10.0f, 0.0f};
    CurveDiffusionMovement curve;
    curve.Init(Track(EBulletMovementType::CurveDiffusion, EBulletDir::CurveDiffusionDir, 100.0f,
                     {100.0f, 1200.0f, 90.0f, 1200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 30.0f}),
               &bullet);
    Moves(curve, 10);
    ExpectNear(bullet.pos, {-90.0f, 0.0f});
    // The spiral's time is used up after ten steps; the bullet needs these two to change over to
    // the approach.
    Moves(curve, 2);
    EXPECT_EQ(curve.State(), CurveDiffusionMovement::EState::Line2Target);
}

// Each kind has its own way to leave out the target phase: the line kind still waits out its three
// empty steps, while the other two fly at full speed from the first step.
TEST_F(DiffusionTest, WithoutATargetEveryDiffusionBulletFliesStraightAlongItsStartDirection) {
    bullet.dir = {1.0f, 0.0f};
    LineDiffusionMovement line;
    // Serial 0 means no target here. It stays set in the bullet, so the two kinds launched below
    // have none either.
    LaunchLine(line, 0);
    Moves(line, 3);
    Fly(line, 120);
    ExpectNear(bullet.pos, {12.0f, 0.0f});

    bullet.pos = Vector2::zero();
    CurveDiffusionMovement curve;
    curve.Init(Track(EBulletMovementType::CurveDiffusion, EBulletDir::CurveDiffusionDir, 100.0f,
                     {100.0f, 1200.0f, 90.0f, 1200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 30.0f}),
               &bullet);
    Moves(curve, 2);
    // Two full steps straight to the right, with no part of the spiral.
    ExpectNear(bullet.pos, {24.0f, 0.0f});

    bullet.pos = Vector2::zero();
    LineDiffusionBezierMovement bezier;
    bezier.Init(Track(EBulletMovementType::LineDiffusionBezier, EBulletDir::LineDiffusionBezierDir, 100.0f), &bullet);
    // Twelve steps of 12 make 144, so the standstill that a bullet with a target has at the tenth
    // step does not occur.
    Moves(bezier, 12);
    ExpectNear(bullet.pos, {144.0f, 0.0f});
    EXPECT_EQ(bullet.dir, Vector2(1.0f, 0.0f));
}

// The tenth step is spent on the change of state and moves nothing, which is why its expected
// distance is 0 and not 12.
TEST_F(DiffusionTest, ALineDiffusionBezierBulletGoesStraightForNineStepsAndSwitchesOnTheTenth) {
    Dummy& target = Place({500.0f, 500.0f});
    bullet.targetSrl = target.srl;
    LineDiffusionBezierMovement bezier;
    bezier.Init(Track(EBulletMovementType::LineDiffusionBezier, EBulletDir::LineDiffusionBezierDir, 100.0f, {7.0f}),
                &bullet);
    std::vector<Matcher<float>> expected(9, FloatNear(12.0f, 1e-4f));
    expected.push_back(FloatNear(0.0f, 1e-6f));
    EXPECT_THAT(Moves(bezier, 10), ElementsAreArray(expected));
    EXPECT_EQ(bezier.State(), LineDiffusionBezierMovement::EState::Line2Target);
    // The approach takes two more steps to reach the sine state, even though the target is far
    // away.
    Moves(bezier, 2);
    EXPECT_EQ(bezier.State(), LineDiffusionBezierMovement::EState::Sin);
}

// The three times are zero, so three steps without movement lead out of the pause. The whole
// distance of 12 comes from the fourth step.
TEST_F(DiffusionTest, ATraceBulletWithoutTargetLeavesItsPauseAlongItsStartDirection) {
    bullet.dir = {1.0f, 0.0f};
    LineDiffusionTraceMovement trace;
    trace.Init(Track(EBulletMovementType::LineDiffusionTrace, EBulletDir::LineDiffusionTraceDir, 100.0f,
                     {0.0f, 0.0f, 0.0f}, 90.0f),
               &bullet);
    Moves(trace, 3);
    EXPECT_EQ(trace.State(), LineDiffusionTraceMovement::EState::NoTargetLine);
    Fly(trace, 120);
    ExpectNear(bullet.pos, {12.0f, 0.0f});
}

// Once the target is lost, there is nothing to turn towards, so the direction reached by then must
// be kept and not reset to the start direction.
TEST_F(DiffusionTest, ATraceBulletWhoseTargetIsLostFliesOnAlongItsLastDirection) {
    Dummy& target = Place({100.0f, 100.0f});
    bullet.targetSrl = target.srl;
    LineDiffusionTraceMovement trace;
    trace.Init(Track(EBulletMovementType::LineDiffusionTrace, EBulletDir::LineDiffusionTraceDir, 100.0f,
                     {0.0f, 0.0f, 0.0f}, 90.0f),
               &bullet);
    Moves(trace, 5);
    ASSERT_EQ(trace.State(), LineDiffusionTraceMovement::EState::Trace);
    // The bullet began facing up and the target is to the upper right, so a positive x shows that
    // tracing has already turned it.
    EXPECT_GT(bullet.dir.x, 0.0f);
    Remove(target);
    // Read before the step that notices the loss, so the check below also fails if that step turns
    // the bullet.
    const Vector2 last = bullet.dir;
    Moves(trace, 1);
    EXPECT_EQ(trace.State(), LineDiffusionTraceMovement::EState::TargetDeadLine);
    // Taken after the change of state, so the result does not depend on whether that step moved
    // the bullet.
    const Vector2 from = bullet.pos;
    Fly(trace, 120);
    ExpectNear(bullet.pos, from + last * 12.0f);
}

// Each kind reaches the point where it looks at its target again after the target's pool
// deleted the object; none reads it (the sanitiser sees to that) and each goes on as
// with a lost target.
TEST_F(DiffusionTest, NoKindReadsATargetItsPoolHasDeleted) {
    Dummy* target = &Place({0.0f, 1000.0f});
    LineDiffusionMovement line;
    LaunchLine(line, target->srl);
    // The target is deleted before the first step, so everything the bullet needs of it must have
    // been stored at launch.
    RemoveAndFree(*target);
    Moves(line, 3);
    // State Line, not Line2Target: the bullet flies towards the remembered position.
    EXPECT_EQ(line.State(), LineDiffusionMovement::EState::Line);

    bullet.pos = Vector2::zero();
    target = &Place({0.0f, 1000.0f});
    bullet.targetSrl = target->srl;
    CurveDiffusionMovement curve;
    curve.Init(Track(EBulletMovementType::CurveDiffusion, EBulletDir::CurveDiffusionDir, 100.0f,
                     {100.0f, 1200.0f, 90.0f, 1200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 30.0f}),
               &bullet);
    RemoveAndFree(*target);
    // Ten steps of spiral and two to change over, the same count as with a living target; the
    // spiral itself does not depend on the target.
    Moves(curve, 12);
    EXPECT_EQ(curve.State(), CurveDiffusionMovement::EState::Line2Target);

    bullet.pos = Vector2::zero();
    target = &Place({100.0f, 100.0f});
    bullet.targetSrl = target->srl;
    LineDiffusionTraceMovement trace;
    trace.Init(Track(EBulletMovementType::LineDiffusionTrace, EBulletDir::LineDiffusionTraceDir, 100.0f,
                     {0.0f, 0.0f, 0.0f}, 90.0f),
               &bullet);
    Moves(trace, 5);
    ASSERT_EQ(trace.State(), LineDiffusionTraceMovement::EState::Trace);
    // The target is deleted only once tracing has begun, because that is the state that looks at
    // the target in each step to turn towards it.
    RemoveAndFree(*target);
    Moves(trace, 1);
    EXPECT_EQ(trace.State(), LineDiffusionTraceMovement::EState::TargetDeadLine);

    bullet.pos = Vector2::zero();
    // The trace bullet has turned the shared bullet, so the direction is put back to up before the
    // next kind starts.
    bullet.dir = Vector2::up();
    target = &Place({0.0f, 500.0f});
    bullet.targetSrl = target->srl;
    LineDiffusionBezierMovement bezier;
    bezier.Init(Track(EBulletMovementType::LineDiffusionBezier, EBulletDir::LineDiffusionBezierDir, 100.0f, {7.0f}),
                &bullet);
    RemoveAndFree(*target);
    // Nine straight steps, the change of state and two more steps: the path to the sine state is
    // the same as with a living target.
    Moves(bezier, 12);
    EXPECT_EQ(bezier.State(), LineDiffusionBezierMovement::EState::Sin);
}

// A call with step time 0 asks for the pose without letting time pass. A kind that already
// advanced its state or computed a speed from it would make the bullet jump on its first frame.
TEST_F(DiffusionTest, AFirstCallWithStepTimeZeroLeavesEveryKindAtItsStartPlacement) {
    Dummy& target = Place({100.0f, 100.0f});
    bullet.targetSrl = target.srl;
    bullet.pos = {3.0f, 4.0f};
    bullet.dir = {0.6f, 0.8f};
    // All parameters are non-zero, so no phase is skipped for having no length.
    const std::vector<float> params(10, 100.0f);
    LineDiffusionMovement line;
    line.Init(Track(EBulletMovementType::LineDiffusion, EBulletDir::LineDiffusionDir, 100.0f, params), &bullet);
    CurveDiffusionMovement curve;
    curve.Init(Track(EBulletMovementType::CurveDiffusion, EBulletDir::CurveDiffusionDir, 100.0f, params), &bullet);
    LineDiffusionTraceMovement trace;
    trace.Init(Track(EBulletMovementType::LineDiffusionTrace, EBulletDir::LineDiffusionTraceDir, 100.0f, params),
               &bullet);
    LineDiffusionBezierMovement bezier;
    bezier.Init(Track(EBulletMovementType::LineDiffusionBezier, EBulletDir::LineDiffusionBezierDir, 100.0f), &bullet);
    // The kinds are asked directly and the results are not written to the bullet, so its pose
    // stays the expected value for all four.
    EXPECT_EQ(line.GetPos(0), bullet.pos);
    EXPECT_EQ(line.GetDir(0), bullet.dir);
    EXPECT_EQ(curve.GetPos(0), bullet.pos);
    EXPECT_EQ(curve.GetDir(0), bullet.dir);
    EXPECT_EQ(trace.GetPos(0), bullet.pos);
    EXPECT_EQ(trace.GetDir(0), bullet.dir);
    EXPECT_EQ(bezier.GetPos(0), bullet.pos);
    EXPECT_EQ(bezier.GetDir(0), bullet.dir);
}

}  // namespace
}  // namespace game::battletest
