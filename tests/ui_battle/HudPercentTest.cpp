#include <gtest/gtest.h>

#include "ui/battle/HudPercent.h"

namespace {

struct PercentCase {
    float current;
    float maximum;
    const char* text;
    float fill;
};

TEST(HudPercentTest, TheRefreshFormShowsTheWholePercentInSinglePrecision) {
    // 29/100 is 29 in float (28 in double); a negative value reads as 0.
    for (const PercentCase& c : {PercentCase{500, 1000, "50%", 0.5f}, PercentCase{29, 100, "29%", 0.29f},
                                 PercentCase{-5, 100, "0%", 0.0f}, PercentCase{1000, 1000, "100%", 1.0f}}) {
        const UI::HudPercent percent = UI::RefreshPercent(c.current, c.maximum);
        EXPECT_EQ(percent.text, c.text) << c.current << "/" << c.maximum;
        EXPECT_FLOAT_EQ(percent.fill, c.fill);
    }
}

TEST(HudPercentTest, TheChangeFormRoundsUpToOneDecimalInTheShortestText) {
    for (const PercentCase& c : {PercentCase{453, 1000, "45.3%", 0.453f}, PercentCase{1000, 1000, "100%", 1.0f},
                                 PercentCase{1, 1000, "0.1%", 0.001f}, PercentCase{-20, 1000, "0%", 0.0f},
                                 PercentCase{4531, 10000, "45.4%", 0.4531f}}) {
        const UI::HudPercent percent = UI::ChangePercent(c.current, c.maximum);
        EXPECT_EQ(percent.text, c.text) << c.current << "/" << c.maximum;
        EXPECT_FLOAT_EQ(percent.fill, c.fill);
    }
}

}  // namespace
