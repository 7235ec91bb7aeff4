// The battle's random stream: the step formula, the inclusive ranges, draws that are
// not taken, and seeds outside the documented range.

#include <cstdint>

#include <gtest/gtest.h>

#include "battle/core/RandomUtils.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using RandomUtilsTest = EngineTest;

// The documented step for seeds in [0, 65537], where the product fits in 32 bits.
int32_t ReferenceStep(int32_t seed) { return static_cast<int32_t>((int64_t{seed} * 32767 + 12345) % 65537); }

TEST_F(RandomUtilsTest, ReplayableSeedGivesTheDocumentedFirstDraw) {
    RandomUtils::Init(4999);
    // 4999 * 32767 + 12345 = 163814578, which leaves 37615 modulo 65537, and 37615 % 10 = 5.
    EXPECT_EQ(RandomUtils::RandomRange(0, 9), 5);  // seed 37615

    RandomUtils::Init(4999);
    int32_t seed = 4999;
    for (int32_t draw = 0; draw < 50; ++draw) {
        seed = ReferenceStep(seed);
        // The range -20 to 79 holds 100 values with both ends included, so the first draw is -20 +
        // 37615 % 100 = -5. Following 50 draws shows that one call moves the seed by one step.
        ASSERT_EQ(RandomUtils::RandomRange(-20, 79), -20 + seed % 100) << "draw " << draw;
    }
}

// Calls that have nothing to choose must leave the seed alone, or the draws after them would shift
// and a replay would diverge.
TEST_F(RandomUtilsTest, EqualOrReversedBoundsDoNotDraw) {
    RandomUtils::Init(4999);
    EXPECT_EQ(RandomUtils::RandomRange(3, 3), 3);
    EXPECT_EQ(RandomUtils::RandomRange(5, 2), 0);
    EXPECT_TRUE(AnyContains(log->Errors(), "随机不合法 from > to from=5 to=2"));
    EXPECT_EQ(RandomUtils::RandomRange(0, 9), 5);  // still the first draw after the seed
}

TEST_F(RandomUtilsTest, Random01CoversZeroToOneAndReachesOneOnlyFromTheTopSeed) {
    // The loop takes in 65537 itself, which steps to the same value as 0. Its product plus 12345
    // is 2147463224, still below INT32_MAX.
    for (int32_t seed = 0; seed <= 65537; ++seed) {
        RandomUtils::Init(seed);
        float r = RandomUtils::Random01();
        int32_t next = ReferenceStep(seed);
        // Exact comparison is sound here: integers up to 65536 fit a float and dividing by a power
        // of two loses nothing.
        ASSERT_EQ(r, static_cast<float>(next) / 65536.0f) << seed;
        ASSERT_GE(r, 0.0f);
        ASSERT_LE(r, 1.0f);
        ASSERT_EQ(r == 1.0f, next == 65536) << seed;
    }
    // 51922 * 32767 + 12345 is one short of a multiple of 65537, so the step gives 65536 and the
    // quotient is exactly 1.
    RandomUtils::Init(51922);
    EXPECT_EQ(RandomUtils::Random01(), 1.0f);
}

TEST_F(RandomUtilsTest, FloatRangeScalesOneDraw) {
    RandomUtils::Init(4999);
    float r = 37615.0f / 65536.0f;
    // About 4 * 0.574 + 2 = 4.296. The expected value repeats the order of operations so that the
    // rounding agrees too.
    EXPECT_EQ(RandomUtils::RandomRange(2.0f, 6.0f), (6.0f - 2.0f) * r + 2.0f);
    RandomUtils::Init(51922);
    EXPECT_EQ(RandomUtils::RandomRange(-1.0f, 1.0f), 1.0f);
}

TEST_F(RandomUtilsTest, SeedAboveTheModulusIsLoggedAndDrawsStayInRange) {
    // 70000 * 32767 = 2293690000 is above INT32_MAX, so the reference step does not apply and only
    // the bounds are checked.
    RandomUtils::Init(70000);
    EXPECT_TRUE(AnyContains(log->Errors(), "随机种子不能大于65537，否则会造成随机溢出变为负数"));
    for (int32_t draw = 0; draw < 1000; ++draw) {
        int32_t value = RandomUtils::RandomRange(0, 9);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 9);
    }
    RandomUtils::Init(-12345);
    for (int32_t draw = 0; draw < 1000; ++draw) {
        float r = RandomUtils::Random01();
        ASSERT_GE(r, 0.0f);
        ASSERT_LE(r, 1.0f);
    }
}

TEST_F(RandomUtilsTest, WidestRangeDoesNotOverflow) {
    RandomUtils::Init(4999);
    // This span holds 2^32 values, more than a 32-bit count can express. The draw 37615 is smaller
    // than the span and is added to the lower bound unchanged.
    EXPECT_EQ(RandomUtils::RandomRange(INT32_MIN, INT32_MAX), INT32_MIN + 37615);
    RandomUtils::Init(4999);
    EXPECT_EQ(RandomUtils::RandomRange(-2000000000, 2000000000), -2000000000 + 37615);
}

}  // namespace
}  // namespace game::testing
