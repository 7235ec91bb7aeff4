#pragma once

#include <cstdint>
#include <functional>

#include "app/ClientOptions.h"

namespace app {

// What the game itself asks of the frame loop.
struct GameWork {
    // Whether the game has work of its own on virtual time: its frames then run back to
    // back even while input or output is awaited.
    std::function<bool()> busy;
    // Runs once after the last frame, before the engine quits.
    std::function<void()> beforeQuit;
    // Whether the game waits for a person's answer: nothing happens until it comes, so
    // headless frames then run at the frame rate of the wall clock.
    std::function<bool()> awaitsAPerson;
};

// Sets up the data folders, runs `boot`, then drives Engine::Frame for the
// requested number of frames or until Application::Quit, runs `work.beforeQuit` and
// quits the engine. Headless frames run on virtual time at options.fps, back to back,
// except that while input or output is awaited (tasks::AnyAwaitedIo) and `work.busy`
// names no work of the game's own, each frame first waits for a completion, at most
// one frame's time, and while `work.awaitsAPerson` holds each waits one frame's time.
// Every frame services the sockets either way. Realtime frames are
// paced by the wall clock (at Application::targetFrameRate when the game sets one).
// Returns the number of frames run.
int64_t RunClient(const ClientOptions& options, const std::function<void()>& boot, const GameWork& work = {});

// The client's work: a battle whose logic steps is work on virtual time, a battle
// still on when the loop ends is disposed and the open connections are closed before the
// engine quits, and the update's
// unanswered question waits for a person.
GameWork ClientGameWork();

// A battle whose logic steps (started, not paused, not ended). False while no battle
// manager exists.
bool BattleStepsOnVirtualTime();

// Disposes the current battle when one is on, so that its fighters and view go back
// through their own disposal rather than with the torn-down world.
void DisposeBattleBeforeQuit();

// Closes the logic, battle and chat connections that are still open (a run stopped by a
// signal or --frames), as the game closes them itself: the servers see the client go.
void CloseConnectionsBeforeQuit();

}  // namespace app
