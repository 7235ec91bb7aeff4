#pragma once

#include <functional>

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/TaskCore.h"

// Waits that RunFrame resumes. A wait registered in one frame is resumed no earlier than
// the next frame; a token cancelled meanwhile ends it there with
// OperationCanceledException, and a token cancelled beforehand ends it at once.
namespace tasks {

// The next frame.
Task<> Yield(CancellationToken token = {});

// The first later frame at which `milliseconds` have passed since the current frame's
// time: scaled time, or unscaled time when `ignoreTimeScale`.
Task<> Delay(int milliseconds, bool ignoreTimeScale = false, CancellationToken token = {});

// Checks `predicate` at once, then once per frame until it holds. An exception of the
// predicate ends the wait with that exception.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace tasks
