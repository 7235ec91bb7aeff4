/*
 * Checks colour conversions between HTML text, float channels, byte channels and hue, saturation
 * and value. Parsed colours are compared as Color32, which makes the expected bytes exact.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/ColorUtility.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

TEST(Color, ParsesHtmlColourTexts) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double every digit: in "#f808" the 8 becomes 0x88 = 136, both for green and for
    // alpha.
    for (Case c : {Case{"#4B4B4B", {0x4B, 0x4B, 0x4B, 255}},
                   {"#ff8000", {255, 128, 0, 255}},
                   {"#FF800080", {255, 128, 0, 128}},
                   {"#f80", {255, 136, 0, 255}},
                   {"#f808", {255, 136, 0, 136}},
                   {"red", {255, 0, 0, 255}},
                   {"Orange", {255, 165, 0, 255}},
                   {"grey", {128, 128, 128, 255}}}) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
    for (const char* bad : {"", "#", "4B4B4B", "#4B4B4", "#GG0000", "#4B4B4B4B4B", "reddish"}) {
        // Starting from blue shows that a failed parse leaves the output argument as it was.
        Color untouched = Color::blue();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, untouched)) << bad;
        EXPECT_EQ(untouched, Color::blue()) << bad;
    }
    // Half intensity is 0.5 * 255 = 127.5, which rounds up to 128 = 0x80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0)), "FF800000");
}

TEST(Color, ByteChannelsClampAndRound) {
    EXPECT_EQ(Color32(Color(-0.5f, 2.0f, 0.5f, 1.0f / 255.0f)), Color32(0, 255, 128, 1));
    Color back = Color32(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    // The byte blend truncates where the float conversion rounds: alpha 127.5 becomes 127 here,
    // not 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f), Color32(100, 50, 25, 127));
}

TEST(Color, HueSaturationValueRoundTrip) {
    float h, s, v;
    Color::RGBToHSV(Color(1, 0.5f, 0), h, s, v);
    // Hue is a fraction of the full circle, so 30 degrees reads as 1/12.
    EXPECT_NEAR(h, 30.0f / 360.0f, 1e-6f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(1, 0.5f, 0));
    // With zero saturation the hue has no effect and the value fills all three channels.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0, 0.25f), Color(0.25f, 0.25f, 0.25f));
}
