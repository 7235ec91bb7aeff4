/*
 * Pins down the scalar maths helpers at the inputs where plain C++ arithmetic would differ or be
 * undefined. Tables of cases cover rounding, conversion to integers and powers of two, and single
 * expectations cover angles, blends and damping. The helpers are static and keep no state;
 * SmoothDamp is the one that needs its velocity handed back in on the next call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/math/Mathf.h"

using engine::Mathf;

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float value;
        int32_t expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The last value is 2^23 + 1,
    // where floats are 1 apart: adding 0.5 in float and flooring would give 8388610.
    for (Case c : {Case{2.5f, 2},
                   {3.5f, 4},
                   {-2.5f, -2},
                   {0.5f, 0},
                   {-0.5f, 0},
                   {1.5f, 2},
                   {2.4999998f, 2},
                   {2.6f, 3},
                   {-3.5f, -4},
                   {8388609.0f, 8388609}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        // For -0.5 the sign of the zero is not checked, because -0.0f equals 0.0f.
        EXPECT_EQ(Mathf::Round(c.value), (float)c.expected) << c.value;
    }
}

TEST(Mathf, FloatToIntGivesInt32MinWhenNotRepresentable) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        // A double is needed here, since the float nearest to 2147483647 is already 2147483648.
        double value;
        int32_t expected;
    };
    // The fraction is dropped before the range matters, so 2147483647.9 still fits, while
    // 2147483648 does not. INT32_MIN can therefore mean either a real result or an input that does
    // not fit.
    for (Case c : {Case{1.9, 1},
                   {-1.9, -1},
                   {2147483647.0, INT32_MAX},
                   {2147483647.9, INT32_MAX},
                   {2147483648.0, INT32_MIN},
                   {-2147483648.0, INT32_MIN},
                   {-2147483648.9, INT32_MIN},
                   {-2147483649.0, INT32_MIN},
                   {(double)nan, INT32_MIN},
                   {(double)Mathf::Infinity, INT32_MIN},
                   {(double)Mathf::NegativeInfinity, INT32_MIN}}) {
        EXPECT_EQ(Mathf::ToInt32Truncate(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT32_MIN);
    EXPECT_EQ(Mathf::FloorToInt(-2.2f), -3);
    EXPECT_EQ(Mathf::CeilToInt(-2.2f), -2);
    EXPECT_EQ(Mathf::RoundToInt(nan), INT32_MIN);
    // 3e9 exceeds 2147483647, and a bare cast of such a value to int32_t is undefined in C++.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT32_MIN);
}

TEST(Mathf, ConstantsAreTheEnginesFloats) {
    EXPECT_EQ(Mathf::Deg2Rad, 0.0174532924f);
    EXPECT_EQ(Mathf::Deg2Rad, (float)(3.14159265358979323846 / 180.0));
    EXPECT_EQ(Mathf::Rad2Deg, 57.2957802f);
    EXPECT_EQ(Mathf::PI, (float)3.14159265358979323846);
    // This is the smallest subnormal float, about 1.4e-45, and not the gap after 1 that
    // std::numeric_limits calls epsilon.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

TEST(Mathf, ApproximatelyUsesRelativeAndSubnormalTolerance) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed gap grows with the operands: 0.5 at a million is a relative 5e-7 and passes,
    // while 1e-5 at 1 does not.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    // Near zero a relative tolerance shrinks to nothing, so a few subnormal steps are allowed
    // instead; 1e-40 is far more than a few.
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

TEST(Mathf, WrapsAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    // The value runs up to the length and back: 3 folds to 4 - 3 = 1, and 5 is 1 into the next
    // cycle of 4.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Half a turn could go either way; the positive sign is the one expected.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is not wrapped: 350 plus half of the 20 degree gap stays 360 and does not become
    // 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 30 exceeds the gap of 20, so the target itself comes back as 10, not as 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
}

TEST(Mathf, BlendsClampTheirFraction) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // An empty range would divide by zero; it yields 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    // With t = 0.25, 3t^2 - 2t^3 = 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    for (int32_t step = 0; step < 200; ++step) {
        // The velocity is updated in place and feeds the next step. 200 steps of 0.02 cover 4
        // seconds, twenty times the smoothing time.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    float limited = 0.0f;
    velocity = 0.0f;
    limited = Mathf::SmoothDamp(limited, 100.0f, velocity, 1.0f, 5.0f, 0.02f);
    // At the speed limit of 5 one step covers 0.1; the bound leaves twice that.
    EXPECT_LT(limited, 5.0f * 0.02f * 2.0f);

    velocity = 0.0f;
    // A time step of zero must not divide by it: a NaN in the value or the velocity would fail
    // these comparisons.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int32_t value, next, closest;
        bool isPower;
    };
    // Zero counts as a power of two and maps to itself. 5 is nearer to 4 than to 8, and 6 lies
    // halfway and goes up to 8.
    for (Case c : {Case{0, 0, 0, true},
                   {1, 1, 1, true},
                   {3, 4, 4, false},
                   {5, 8, 4, false},
                   {6, 8, 8, false},
                   {64, 64, 64, true},
                   {100, 128, 128, false},
                   {1000, 1024, 1024, false}}) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
}

TEST(Mathf, MinMaxOfLists) {
    EXPECT_EQ(Mathf::Max({3.0f, 7.0f, -1.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({3, 7, -1}), -1);
    // An empty list gives 0 instead of reading a first element that is not there.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    // Zero counts as positive, so the sign is never 0 in these cases.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}
