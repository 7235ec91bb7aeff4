// The attribute store of a ship: its totals, the level-scaled initial values and its misuse.

#include <limits>

#include "BattleDataFixture.h"
#include "battle/core/OutsideAttrData.h"
#include "core/util/Exceptions.h"

namespace game::test {
namespace {

using Attrs = std::vector<pb::PBAttrValue>;
using Initial = std::optional<std::vector<int32_t>>;

// Fixes the level group and level for the tests that build their store through Store, so expected
// numbers depend only on the lists passed in and on the one level row at group 1, level 5.
class OutsideAttrDataTest : public BattleDataTest {
protected:
    OutsideAttrData Store(const Attrs& server, const Initial& initial = std::nullopt) {
        OutsideAttrData attrs;
        attrs.Init(server, initial, 1, 5);
        return attrs;
    }
};

TEST_F(OutsideAttrDataTest, TotalOfABaseKind) {
    struct Case {
        float base, flat, percentage;
        int32_t total;
    };
    // The expected totals fit (base + flat) * (1 + percentage / 10000) plus 0.01, rounded down.
    // For 2000, 1000 and 5000 that is 3000 * 1.5 = 4500. The row with -10.5 tells rounding down
    // from truncation, since -10.49 gives -11 and not -10. In the last row the sum exceeds the
    // float range and becomes infinity, which must come out as the smallest int32.
    const Case cases[] = {
        {2000, 1000, 0, 3000}, {2000, 1000, 5000, 4500},
        {0, 0, 0, 0},          {50, 0, 600, 53},  // 52.9999962 in single precision, lifted by the 0.01
        {-10.5f, 0, 0, -11},   {3e38f, 3e38f, 0, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        // One attribute is spread over three consecutive kinds: 300 holds the base, 301 the flat
        // bonus and 302 the percentage in ten-thousandths.
        const OutsideAttrData attrs = Store({Attr(300, c.base), Attr(301, c.flat), Attr(302, c.percentage)});
        EXPECT_EQ(attrs.GetAttrTotalValue(EAttrType::Attack), c.total)
            << c.base << " " << c.flat << " " << c.percentage;
    }
    EXPECT_EQ(Store({}).GetAttrTotalValue(EAttrType::Shield_Max), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OutsideAttrDataTest, TotalOfANonBaseKindIsAnError) {
    // 301 is present with a value of 500, so the 0 below comes from the refusal of a non-base kind
    // and not from an absent entry.
    const OutsideAttrData attrs = Store({Attr(301, 500)});
    EXPECT_EQ(attrs.GetAttrTotalValue(EAttrType::Attack_Abl), 0);
    EXPECT_EQ(attrs.GetAttrTotalValue(static_cast<EAttrType>(7)), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"GetAttrTotalValue错误:属性不为基础属性Attack_Abl",
                                                "GetAttrTotalValue错误:属性不为基础属性7"}));
}

TEST_F(OutsideAttrDataTest, InitialValuesScaleByTheLevelRowWhereTheKindHasAColumn) {
    // The initial list is flat and alternates kind and value. Kind 150 is scaled by the level row,
    // 10 * 100 = 1000, and kind 250 gives 4 * 50 = 200, while 500 and 1040 keep their 200 and 3.
    // The server's 7 for kind 100 is stored unscaled.
    const OutsideAttrData attrs = Store({Attr(100, 7)}, std::vector<int32_t>{150, 10, 250, 4, 500, 200, 1040, 3});
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::Hp), 7.0f);
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::Hp_Max), 1000.0f);
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::Shield_Max), 200.0f);
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::CritChance), 200.0f);
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::MoveAccelerate), 3.0f);
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::Attack), 0.0f);
    ASSERT_TRUE(attrs.LevelConfig());
    EXPECT_EQ(attrs.LevelConfig()->ilevel, 5);
}

TEST_F(OutsideAttrDataTest, OddInitialListKeepsItsCompletePairs) {
    // The pair 500, 200 is stored; the trailing 550 has no value, so it is dropped and the list's
    // length of 3 is logged.
    const OutsideAttrData attrs = Store({}, std::vector<int32_t>{500, 200, 550});
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::CritChance), 200.0f);
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::CritDamage), 0.0f);
    EXPECT_EQ(errors, std::vector<std::string>{"InitClientAttr 参数数量错误 3"});
}

TEST_F(OutsideAttrDataTest, AKindNamedTwiceByInitIsAMisuseWhileAddAttrAdds) {
    // The first call repeats a kind across the server list and the initial list, the second within
    // the server list alone; both must throw.
    EXPECT_THROW(Store({Attr(150, 1)}, std::vector<int32_t>{150, 10}), ArgumentException);
    EXPECT_THROW(Store({Attr(500, 1), Attr(500, 2)}), ArgumentException);

    OutsideAttrData attrs = Store({Attr(500, 1)});
    // Adding to a stored kind sums, 1 + 2 = 3, and adding to an absent one starts from 0.
    attrs.AddAttr(EAttrType::CritChance, 2);
    attrs.AddAttr(EAttrType::CritDamage, 3);
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::CritChance), 3.0f);
    EXPECT_EQ(attrs.GetAttrValue(EAttrType::CritDamage), 3.0f);
}

TEST_F(OutsideAttrDataTest, MissingLevelRowNamesGroupAndLevel) {
    OutsideAttrData attrs;
    try {
        attrs.Init({}, std::nullopt, 1, 6);
        FAIL() << "a level without a row was accepted";
    } catch (const KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("level group 1 and level 6"), std::string::npos) << e.what();
    }
}

TEST_F(OutsideAttrDataTest, MoveAccelerateFactor) {
    EXPECT_EQ(Store({}).GetSpecialAttrValue(EAttrType::MoveAccelerate), 1.0f);
    const OutsideAttrData attrs = Store({Attr(1040, 2000), Attr(1042, 3000)});
    // Kinds 1040 and 1042 are summed as ten-thousandths on top of 1, so 5000 gives 1.5. EXPECT_EQ
    // compares floats exactly, hence the expected value is written as a single-precision
    // expression.
    EXPECT_EQ(attrs.GetSpecialAttrValue(EAttrType::MoveAccelerate), 1.0f + 5000.0f * 0.0001f);
    EXPECT_EQ(attrs.GetSpecialAttrValue(EAttrType::Attack), 0.0f);
}

}  // namespace
}  // namespace game::test
