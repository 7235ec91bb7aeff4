/*
 * Fixes the rotation conventions of Quaternion: the turning direction, the order of the Euler
 * angles, the range they read back in, and the answers for degenerate input. Most checks either
 * turn a known vector and compare the result, or compare two quaternions by the angle between
 * them, since different components can stand for one rotation. Tolerances are in degrees for
 * rotations and in plain units for vectors.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Quaternion.h"
#include "tests/engine/MathExpectations.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

using enginetest::ExpectNear;

constexpr float kTolerance = 1e-5f;

// The same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(Quaternion a, Quaternion b, float toleranceDegrees = 1e-2f) {
    // The bound is inclusive, so callers that pass a tolerance of 0 demand an angle of exactly 0.
    EXPECT_LE(Quaternion::Angle(a, b), toleranceDegrees)
        << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x << ", " << b.y << ", " << b.z
        << ", " << b.w << ")";
}

}  // namespace

TEST(Quaternion, EulerTurnsLeftHanded) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(1, 0, 0), Vector3(0, 0, -1), kTolerance);
    // A positive pitch tips the forward axis down, from +z to -y.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3(0, 0, 1), Vector3(0, -1, 0), kTolerance);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0), kTolerance);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 v(0.3f, -0.7f, 1.1f);
    for (Vector3 e : {Vector3(30, 45, 60), Vector3(-80, 200, 10), Vector3(90, 90, 90)}) {
        // The innermost turn acts first, so this applies roll, then pitch, then yaw. The third
        // case has a pitch of 90, where the axes of yaw and roll coincide.
        Vector3 stepwise =
            Quaternion::Euler(0, e.y, 0) * (Quaternion::Euler(e.x, 0, 0) * (Quaternion::Euler(0, 0, e.z) * v));
        ExpectNear(Quaternion::Euler(e) * v, stepwise, kTolerance);
        // The quaternion product reads the same way: its rightmost factor acts first.
        ExpectSameRotation(Quaternion::Euler(e),
                           Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z));
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set;
        Vector3 expected;
    };
    for (Case c : {
             // Pitch reads back within 90 degrees of level, so 100 becomes 180 - 100 = 80 with yaw
             // and roll turned by 180. At pitch 90 the roll is taken from the yaw, 30 - 20 = 10;
             // at -90 it is added, 45 + 15 = 60.
             Case{{10, 20, 30}, {10, 20, 30}},
             {{-10, 0, 0}, {350, 0, 0}},
             {{0, -90, 0}, {0, 270, 0}},
             {{0, 0, -45}, {0, 0, 315}},
             {{360, 720, -360}, {0, 0, 0}},
             {{100, 0, 0}, {80, 180, 180}},
             {{0, 180, 0}, {0, 180, 0}},
             {{-30, -60, -120}, {330, 300, 240}},
             // At +-90 pitch yaw and roll turn about the same axis: roll reads 0.
             {{90, 30, 0}, {90, 30, 0}},
             {{90, 30, 20}, {90, 10, 0}},
             {{-90, 45, 0}, {270, 45, 0}},
             {{-90, 45, 15}, {270, 60, 0}},
             // Close to the pole each angle keeps its own value.
             {{89.9f, 30, 10}, {89.9f, 30, 10}},
             {{-89.5f, 200, 300}, {270.5f, 200, 300}},
         }) {
        Vector3 e = Quaternion::Euler(c.set).eulerAngles();
        for (int32_t axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f);
            // The upper end is excluded: adding 360 to a tiny negative angle can round to 360.0f,
            // which must not come out.
            EXPECT_LT(e[axis], 360.0f);
        }
        // The tolerance is wide because near the poles a small error in the components moves the
        // angles much more.
        ExpectNear(e, c.expected, 0.05f);
    }
}

TEST(Quaternion, EulerOfTheReadBackReproducesTheRotation) {
    for (Vector3 e :
         {Vector3(10, 20, 30), Vector3(-170, 35, 400), Vector3(90, 0, 0), Vector3(90, 123, 45), Vector3(-90, 10, 80),
          Vector3(89.999f, 50, 60), Vector3(90.001f, -50, 60), Vector3(270, 270, 270), Vector3(1e-3f, 0, 0)}) {
        Quaternion q = Quaternion::Euler(e);
        // The angles themselves may differ from the input, as with 400 or -170; only the rotation
        // has to survive the round trip.
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
    }
    ExpectSameRotation(Quaternion::Euler(Quaternion::identity().eulerAngles()), Quaternion::identity(), 0.0f);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3(1, 0, 0)), Quaternion::Euler(0, 90, 0));
    // The length of the forward vector does not matter, so (0, 0, 5) gives exactly the identity.
    ExpectSameRotation(Quaternion::LookRotation(Vector3(0, 0, 5)), Quaternion::identity(), 0.0f);
    ExpectSameRotation(Quaternion::LookRotation(Vector3(0, 0, -1)), Quaternion::Euler(0, 180, 0));
    // A zero vector points nowhere and gives the identity.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity(), 0.0f);

    const Vector3 forward = Vector3(1, 2, 3).normalized();
    Quaternion q = Quaternion::LookRotation(Vector3(1, 2, 3), Vector3(0, 1, 0));
    ExpectNear(q * Vector3::forward(), forward, kTolerance);
    Vector3 up = q * Vector3::up();
    // The given up vector is not perpendicular to forward, so the result can only lean towards it:
    // its up axis is square to forward and points upwards.
    EXPECT_NEAR(Vector3::Dot(up, forward), 0.0f, 1e-5f);
    EXPECT_GT(up.y, 0.0f);
    // The cross product is the normal of the plane through forward and world up; a dot product of
    // 0 puts the up axis in that plane, which means no roll.
    EXPECT_NEAR(Vector3::Dot(Vector3::Cross(forward, Vector3::up()), up), 0.0f, 1e-5f);

    // With forward left at +z, the other up vector shows as pure roll.
    ExpectNear(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right(),
               kTolerance);
    // Looking straight up with the default up vector: the shortest arc from +z.
    Quaternion upward = Quaternion::LookRotation(Vector3::up());
    // Forward and up are parallel here, so their cross product is zero and gives no side axis to
    // build from.
    ExpectNear(upward * Vector3::forward(), Vector3::up(), kTolerance);
    ExpectSameRotation(upward, Quaternion::FromToRotation(Vector3::forward(), Vector3::up()));
}

TEST(Quaternion, FromToRotationTakesTheShortestArc) {
    struct Case {
        Vector3 from, to;
    };
    // The table includes unequal lengths, equal directions, nearly opposite directions and, last,
    // exactly opposite ones.
    for (Case c : {Case{{0, 1, 0}, {1, 0, 0}},
                   {{1, 2, 3}, {-3, 0.5f, 2}},
                   {{0, 1, 0}, {0, 1, 0}},
                   {{0, 0, 2}, {0, 0.001f, -1}},
                   {{5, 0, 0}, {-1, 0, 0}}}) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // A rotation keeps lengths, so both sides are compared as unit vectors.
        ExpectNear(q * c.from.normalized(), c.to.normalized(), kTolerance);
        // Many rotations carry one vector to the other; the shortest turns by just the angle
        // between them.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
    Quaternion flip = Quaternion::FromToRotation(Vector3(0, 1, 0), Vector3(0, -1, 0));
    // For opposite vectors any perpendicular axis would do; turning +y to -y is expected to use
    // +z.
    ExpectSameRotation(flip, Quaternion::AngleAxis(180, Vector3::forward()));
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity(), 0.0f);
}

TEST(Quaternion, AxisAngleInverseAndProducts) {
    // The axis is scaled to unit length first, so a length of 2 changes nothing.
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3(0, 2, 0)), Quaternion::Euler(0, 90, 0));
    // No axis means no turn, whatever the angle.
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity(), 0.0f);
    Quaternion q = Quaternion::Euler(20, 50, -70);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f);
    float angle = 0.0f;
    Vector3 axis;
    // Angle and axis come back through the two reference arguments, the axis at unit length.
    Quaternion::AngleAxis(40, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 40.0f, 1e-4f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized(), kTolerance);
    EXPECT_TRUE(q == q);
    EXPECT_FALSE(q == Quaternion::identity());
}

TEST(Quaternion, BlendsAndTurnsTowards) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // The fraction is clamped to 1, while the unclamped form below runs on and doubles 90 degrees
    // to 180.
    ExpectSameRotation(Quaternion::Slerp(a, b, 3.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // At the midpoint Lerp and Slerp agree by symmetry; at other fractions a normalised linear
    // blend turns by a slightly different angle.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // The shorter way round, also when the end's sign is flipped.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    // A step of 120 exceeds the 90 degrees left, so it stops at b.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 120), b);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // Compared exactly: an arc cosine of a dot product rounded just below 1 would report a small
    // angle between equal rotations.
    EXPECT_EQ(Quaternion::Angle(b, b), 0.0f);
}
