// The card functions of the generated code: each moves the view of the turret the card
// is applied to, and nothing happens for a ship without that turret.

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/core/GenCodeFuncTable.h"
#include "battle/generated/GenCodeCardFuncs.h"

namespace game::testing {
namespace {

struct FakeView {
    void SetViewDelta(int32_t left, int32_t right, float range) {
        leftAngle += left;
        rightAngle += right;
        viewRange += range;
        ++changes;
    }
    int32_t leftAngle = 30;
    int32_t rightAngle = 30;
    float viewRange = 10;
    int changes = 0;
};

struct FakeCardData {
    FakeView* GetCannonData() const { return view; }
    FakeView* view = nullptr;
};

TEST(GenCodeCardFuncsTest, CardsMoveTheTurretsViewRangeAndCancelOut) {
    EXPECT_EQ(GenCodeCardFuncs::CardModFuncDic().size(), 4u);
    GenCodeFuncTable<FakeCardData> table;
    GenCodeCardFuncs::Install(table);
    FakeView view;
    FakeCardData data{&view};
    table.Run(61, data);
    table.Run(61, data);
    EXPECT_EQ(view.viewRange, 12);
    EXPECT_EQ(view.changes, 2);
    table.Run(100101, data);
    table.Run(281, data);
    table.Run(100081, data);
    EXPECT_EQ(view.viewRange, 13);
    EXPECT_EQ(view.leftAngle, 30);
    EXPECT_EQ(view.rightAngle, 30);
    table.Run(62, data);
    EXPECT_EQ(view.changes, 5);

    FakeCardData withoutTurret;
    table.Run(61, withoutTurret);
}

}  // namespace
}  // namespace game::testing
