#pragma once

#include <cstdint>
#include <string>

namespace engine::detail {

// The flags behind engine::Application; Engine drives playing, focused and paused.
struct AppState {
    bool runInBackground = false;
    int32_t targetFrameRate = -1;
    bool quitRequested = false;
    int32_t exitCode = 0;
    bool playing = true;
    bool focused = true;
    bool paused = false;
    std::string version = "1.0.0";
    std::string lastOpenedURL;
};

AppState& GetAppState();

}  // namespace engine::detail
