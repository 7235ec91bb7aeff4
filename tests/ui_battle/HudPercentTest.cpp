#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>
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

TEST(HudPercentTest, TheChangeFormsTextIsTheShortestFormOfTheRoundedPercentForEveryRatio) {
    // Against the float's own shortest text: every tenth of a percent up to 250 %, over
    // maxima small and large, and the ratios with no usual percent (no maximum, a
    // negative one, a negative zero, a huge one).
    const auto shortest = [](float value, float maximum) {
        const float thousand = std::max(value, 0.0f) / maximum * 1000.0f;
        return fmt::format("{}%", std::ceil(thousand) / 10.0f);
    };
    for (float maximum : {1000.0f, 7.0f, 123457.0f, 3.0e7f}) {
        for (int step = 0; step <= 2500; ++step) {
            const float value = maximum * static_cast<float>(step) / 1000.0f;
            ASSERT_EQ(UI::ChangePercent(value, maximum).text, shortest(value, maximum)) << value << "/" << maximum;
        }
    }
    struct Odd {
        float value;
        float maximum;
    };
    for (const Odd& c : {Odd{0, 0}, Odd{5, 0}, Odd{5, -10}, Odd{0, -10}, Odd{-0.0f, 10}, Odd{3.0e9f, 1}, Odd{999.9f, 1},
                         Odd{1000.0f, 1}, Odd{2.0e6f, 1}}) {
        EXPECT_EQ(UI::ChangePercent(c.value, c.maximum).text, shortest(c.value, c.maximum))
            << c.value << "/" << c.maximum;
    }
}

}  // namespace
