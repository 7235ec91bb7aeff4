#pragma once

#include <cstdint>
#include <functional>

#include "app/ClientOptions.h"

namespace app {

// Sets up the data folders, runs `boot`, then drives Engine::Frame for the
// requested number of frames or until Application::Quit, and quits the engine.
// Headless frames run on virtual time at options.fps, back to back, except that
// while input or output is awaited (tasks::AnyAwaitedIo) each frame first waits for a
// completion, at most one frame's time; realtime frames are paced by the wall clock
// (at Application::targetFrameRate when the game sets one).
// Returns the number of frames run.
int64_t RunClient(const ClientOptions& options, const std::function<void()>& boot);

}  // namespace app
