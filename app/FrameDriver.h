#pragma once

#include <cstdint>
#include <functional>

#include "app/ClientOptions.h"

namespace app {

// Whether the game has work of its own on virtual time: its frames then run back to
// back even while input or output is awaited.
using VirtualTimeWork = std::function<bool()>;

// Sets up the data folders, runs `boot`, then drives Engine::Frame for the
// requested number of frames or until Application::Quit, and quits the engine.
// Headless frames run on virtual time at options.fps, back to back, except that
// while input or output is awaited (tasks::AnyAwaitedIo) and `busy` names no work
// of the game's own, each frame first waits for a completion, at most one frame's
// time. Every frame services the sockets either way. Realtime frames are paced by
// the wall clock (at Application::targetFrameRate when the game sets one).
// Returns the number of frames run.
int64_t RunClient(const ClientOptions& options, const std::function<void()>& boot, const VirtualTimeWork& busy = {});

// The client's own work on virtual time: a battle whose logic steps (started, not
// paused, not ended). False while no battle manager exists.
bool BattleStepsOnVirtualTime();

}  // namespace app
