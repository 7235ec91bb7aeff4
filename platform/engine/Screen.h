#pragma once

#include <cstdint>

#include "platform/engine/math/Rect.h"

namespace engine {

// Values for Screen::SetSleepTimeout.
struct SleepTimeout {
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

struct Resolution {
    int32_t width = 0;
    int32_t height = 0;
    int32_t refreshRate = 0;
};

// The display the client draws to. Headless, nothing is drawn: the values are
// state that game code reads and tests set. Defaults: 1920 x 1080 at 420 dpi
// (a 5.2-inch phone held sideways), safe area = the whole screen.
class Screen {
public:
    static int32_t width() { return s_State.width; }
    static int32_t height() { return s_State.height; }
    static bool fullScreen() { return s_State.fullScreen; }
    // Sets the size (sizes below 1 become 1); a safe area that was never set
    // explicitly follows the new size.
    static void SetResolution(int32_t width, int32_t height, bool fullScreen);
    // The display's own mode; follows SetResolution.
    static Resolution currentResolution() { return {s_State.width, s_State.height, s_State.refreshRate}; }

    // Dots per inch; 0 means unknown, as on devices that do not report it.
    static float dpi() { return s_State.dpi; }
    static void SetDpi(float dpi) { s_State.dpi = dpi; }

    // The part of the screen not covered by notches or rounded corners, in pixels.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);

    // Seconds before the device dims; SleepTimeout::NeverSleep keeps it awake.
    static int32_t sleepTimeout() { return s_State.sleepTimeout; }
    static void SetSleepTimeout(int32_t value) { s_State.sleepTimeout = value; }

    // Back to the defaults (for tests).
    static void Reset() { s_State = State{}; }

private:
    struct State {
        int32_t width = 1920;
        int32_t height = 1080;
        int32_t refreshRate = 60;
        bool fullScreen = true;
        float dpi = 420.0f;
        bool hasSafeArea = false;
        Rect safeArea;
        int32_t sleepTimeout = SleepTimeout::SystemSetting;
    };
    static State s_State;
};

}  // namespace engine
