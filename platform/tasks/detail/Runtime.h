#pragma once

#include <cstdint>
#include <exception>

// What the task templates need from the scheduler. Not for use outside platform/tasks.
namespace tasks::detail {

// Hands an escaping exception to the process-wide handler; cancellation is dropped.
void ReportUnhandled(std::exception_ptr error) noexcept;
bool IsCancellation(const std::exception_ptr& error) noexcept;

// The main thread is the first one that rents a completion source or runs a frame.
void ClaimMainThread();
bool OnMainThread() noexcept;

// The frame clock: frames are numbered from 1; times are those of the latest frame.
uint64_t CurrentFrame() noexcept;
double CurrentTime(bool unscaled) noexcept;

// The frame-wait list (Yield, Delay, WaitUntil).
void ResumeFrameWaits();
void CancelFrameWaits();

}  // namespace tasks::detail
