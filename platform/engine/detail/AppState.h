#pragma once

#include <cstdint>

namespace engine::detail {

// The flags behind engine::Application; Engine drives playing, focused and paused.
struct AppState {
    bool runInBackground = false;
    int32_t targetFrameRate = -1;
    bool quitRequested = false;
    bool playing = true;
    bool focused = true;
    bool paused = false;
};

AppState& GetAppState();

}  // namespace engine::detail
