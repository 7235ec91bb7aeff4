#pragma once

// The task library: Task<T>, Forget, CompletionSource, WhenAll/WhenAny, frame waits,
// cancellation, and the scheduler that the frame loop drives.
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCore.h"
#include "platform/tasks/WhenAll.h"
