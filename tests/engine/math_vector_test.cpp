/*
 * Checks the 2, 3 and 4 component vectors, above all their small thresholds, signs and clamping.
 * Vector equality is itself approximate, so tests that need exact values compare single
 * components, and the others use ExpectNear with a tolerance. Vector3 is left-handed here: right
 * cross up gives forward. The blending checks cover both the clamped forms and their unclamped
 * partners.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "tests/engine/MathExpectations.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

using enginetest::ExpectNear;

constexpr float kTolerance = 1e-5f;

}  // namespace

TEST(Vector, NormalisingATinyVectorGivesZero) {
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized().x, 0.0f);
    // A length of 1e-5 still counts as zero, while twice that normalises to 1.
    EXPECT_EQ(Vector3(1e-5f, 0.0f, 0.0f).normalized().x, 0.0f);
    EXPECT_EQ(Vector3(2e-5f, 0.0f, 0.0f).normalized().x, 1.0f);
    EXPECT_EQ(Vector2(0.0f, 1e-6f).normalized().y, 0.0f);
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1e-6f).normalized().w, 0.0f);
    Vector3 v(3.0f, 0.0f, 4.0f);
    v.Normalize();
    EXPECT_EQ(v.x, 3.0f / 5.0f);
    EXPECT_EQ(v.z, 4.0f / 5.0f);
}

TEST(Vector, EqualityIsASquaredDistanceBelow1e10) {
    // The difference of 9e-6 squares to 8.1e-11, below 1e-10; the 1.1e-5 on the next line squares
    // to 1.21e-10 and is unequal.
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f + 9e-6f, 2.0f, 3.0f));
    EXPECT_FALSE(Vector3(0.0f, 0.0f, 0.0f) == Vector3(1.1e-5f, 0.0f, 0.0f));
    // The squares of both components add up: 2 * 4.9e-11 = 9.8e-11 is still equal, but 2 * 6.4e-11
    // = 1.28e-10 is not.
    EXPECT_TRUE(Vector2(0.0f, 0.0f) == Vector2(7e-6f, 7e-6f));
    EXPECT_FALSE(Vector2(0.0f, 0.0f) == Vector2(8e-6f, 8e-6f));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) != Vector3(1.0f, 2.0f, 3.1f));
}

TEST(Vector, AnglesAndTheirSigns) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::forward()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1, 1, 0), Vector3(-1, -1, 0)), 180.0f);
    // Left-handed: turning +x to +z about +y is a negative turn.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::up(), Vector3::forward()), 90.0f);
    // In two dimensions a turn from +x to +y is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f);
    // Opposite vectors have no turning side; the result is +180, not -180.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2(1, 0), Vector2(-1, 0)), 180.0f);
    // These two are perpendicular, but too short to give a usable direction, so the angle is 0.
    EXPECT_EQ(Vector2::Angle(Vector2(1e-8f, 0), Vector2(0, 1e-8f)), 0.0f);
}

TEST(Vector, MovesAndClamps) {
    ExpectNear(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0), kTolerance);
    // Only 1 unit is left, so a step of 3 ends on the target without passing it.
    ExpectNear(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0), kTolerance);
    // The length of 50 is cut to 5 and the direction kept; the shorter vector on the next line
    // comes back unchanged.
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4), kTolerance);
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0f), Vector3(0, 3, 0), kTolerance);
    ExpectNear(Vector3::Project(Vector3(2, 3, 0), Vector3(0, 5, 0)), Vector3(0, 3, 0), kTolerance);
    // Projecting divides by the squared length of the second vector, so a zero vector needs an
    // answer of its own.
    ExpectNear(Vector3::Project(Vector3(2, 3, 0), Vector3::zero()), Vector3::zero(), kTolerance);
    ExpectNear(Vector3::ProjectOnPlane(Vector3(2, 3, 0), Vector3::up()), Vector3(2, 0, 0), kTolerance);
    // Only the part along the normal flips: y goes from -1 to 1 and x stays.
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0), kTolerance);
    ExpectNear(Vector3::Lerp(Vector3::zero(), Vector3(2, 4, 6), 2.0f), Vector3(2, 4, 6), kTolerance);
    // Without the clamp, a fraction of 2 goes as far again beyond the end.
    ExpectNear(Vector3::LerpUnclamped(Vector3::zero(), Vector3(2, 4, 6), 2.0f), Vector3(4, 8, 12), kTolerance);
    ExpectNear(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward(), kTolerance);
    ExpectNear(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12), kTolerance);
}

TEST(Vector, SphericalBlendTurnsAndScales) {
    // Length and direction blend apart from each other: the lengths 1 and 3 give 2, and the
    // direction lies midway at 45 degrees.
    Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::forward() * 3.0f, 0.5f);
    EXPECT_NEAR(half.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3(1, 0, 1)), 0.0f, 1e-2f);
    ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::forward(), 7.0f), Vector3::forward(), kTolerance);
    // Parallel vectors whose unit dot product rounds below 1 do not wobble.
    Vector3 along = Vector3(0.2f, 0.26f, 0.53f);
    ExpectNear(Vector3::Slerp(along, along * 2.0f, 0.5f), along * 1.5f, kTolerance);
    // Opposite vectors leave the turning plane open, so the test asks only for unit length and a
    // right angle to the start.
    Vector3 opposite = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::right()), 0.0f, 1e-5f);
    // The two limits are an angle in radians and a change of length: 45 degrees of the 90 are
    // turned, and the length grows from 1 by at most 0.5 towards 2.
    ExpectNear(Vector3::RotateTowards(Vector3::right(), Vector3::forward() * 2.0f, engine::Mathf::PI / 4.0f, 0.5f),
               Vector3(0.70710677f, 0, 0.70710677f) * 1.5f, kTolerance);
}

TEST(Vector, IndexOutsideTheComponentsThrows) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0f);
    // EXPECT_THROW would not check the message, so the exception is caught by hand; FAIL is
    // reached only if nothing was thrown.
    try {
        v[3] = 0.0f;
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid Vector3 index!");
    }
    // A negative index is refused like one past the end.
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
}

TEST(Vector, ConvertsBetweenTwoAndThreeDimensions) {
    // The conversions are implicit: going to two dimensions drops z, and coming back sets it to 0.
    Vector2 flat = Vector3(1, 2, 3);
    Vector3 raised = Vector2(4, 5);
    EXPECT_EQ(flat.x, 1.0f);
    EXPECT_EQ(flat.y, 2.0f);
    ExpectNear(raised, Vector3(4, 5, 0), kTolerance);
}

TEST(Vector, SmoothDampStopsAtTheTarget) {
    Vector2 velocity;
    Vector2 position;
    for (int32_t step = 0; step < 300; ++step) {
        // The velocity is passed back in on every step. 300 steps of 0.02 make 6 seconds, thirty
        // smoothing times.
        position = Vector2::SmoothDamp(position, Vector2(3, 4), velocity, 0.2f, engine::Mathf::Infinity, 0.02f);
        // The target (3, 4) is 5 away from the origin, so a longer position would mean an
        // overshoot.
        ASSERT_LE(position.magnitude(), 5.0f);
    }
    EXPECT_NEAR(position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(position.y, 4.0f, 1e-3f);
}
