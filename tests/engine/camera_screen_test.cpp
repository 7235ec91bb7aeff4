/*
 * Walks the static screen state through resizes, an explicit safe area and a sleep timeout,
 * resetting it at the start because it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "platform/engine/Screen.h"

using engine::Rect;
using engine::Screen;

TEST(Screen, SafeAreaFollowsTheSizeUntilSetExplicitly) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    Screen::SetResolution(1080, 2400, true);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2400));
    EXPECT_EQ(Screen::currentResolution().height, 2400);
    Screen::SetSafeArea(Rect(0, 0, 1080, 2320));
    // The explicit area is kept as it was set, although the screen has grown.
    Screen::SetResolution(1200, 2600, false);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2320));
    EXPECT_FALSE(Screen::fullScreen());
    // Sizes below 1 are raised to 1.
    Screen::SetResolution(0, -5, true);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);

    Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    // Reset also drops the explicit safe area, which follows the size again.
    Screen::Reset();
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
}
