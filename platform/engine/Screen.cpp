/*
 * Keeps the display values in one static state that the setters overwrite.
 */
#include "platform/engine/Screen.h"

namespace engine {

Screen::State Screen::s_State;

void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen) {
    s_State.width = width < 1 ? 1 : width;
    s_State.height = height < 1 ? 1 : height;
    s_State.fullScreen = fullScreen;
}

Rect Screen::safeArea() {
    // Without an explicit area, SetResolution(0, 720, true) makes this 1 by 720 at the origin.
    if (s_State.hasSafeArea) return s_State.safeArea;
    return Rect(0.0f, 0.0f, (float)s_State.width, (float)s_State.height);
}

void Screen::SetSafeArea(const Rect& area) {
    s_State.safeArea = area;
    s_State.hasSafeArea = true;
}

}  // namespace engine
