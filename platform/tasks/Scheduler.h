#pragma once

#include <exception>
#include <functional>

// The main-thread scheduler of the task library. The engine's frame loop drives it:
// BeginFrame at the start of every frame, RunFrame at the "routine continuations" step.
namespace tasks {

// Marks the start of a frame. Frame waits registered from here on (in FixedUpdate,
// Update, ...) resume no earlier than the next frame's RunFrame, and Delays started in
// this frame count from `time`. Optional: without it, RunFrame opens each frame itself.
void BeginFrame(float time, float unscaledTime);

// Runs what was posted since the last RunFrame, then resumes the frame waits that are
// due: Yield() of an earlier frame, Delays whose time has come (scaled `time`, or
// `unscaledTime` when asked), WaitUntil predicates that hold, and waits whose token was
// cancelled. Main thread only; not re-entrant.
void RunFrame(float time, float unscaledTime);

// Thread-safe: runs `work` on the main thread during the next RunFrame, and wakes a
// frame loop waiting for input or output (IoWait.h).
void Post(std::function<void()> work);

// The one process-wide handler of exceptions that escape a task nobody awaits
// (Forget, or a Task dropped unawaited). Cancellation is not reported. An empty
// function restores the default handler, which writes to stderr.
void SetUnhandledExceptionHandler(std::function<void(std::exception_ptr)> handler);

// Ends every pending frame wait with cancellation, drops posted work and restores the
// default handler and the frame clock.
void ResetForTests();

}  // namespace tasks
