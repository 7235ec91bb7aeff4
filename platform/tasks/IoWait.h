#pragma once

#include <chrono>

// What a frame loop may wait for between frames instead of spinning: input or output
// that other threads complete (an open connection, a transfer in flight).
namespace tasks {

// Held while input or output may complete on another thread; movable, not copyable.
class AwaitedIo {
public:
    AwaitedIo();
    ~AwaitedIo();
    AwaitedIo(AwaitedIo&& other) noexcept;
    AwaitedIo& operator=(AwaitedIo&& other) noexcept;

private:
    bool m_Held = true;
};

// Whether any AwaitedIo is held.
bool AnyAwaitedIo();

// Thread-safe: ends a WaitForIo in progress, or the next one. Post calls it; a thread
// that stores what it completed for the main thread to poll calls it itself.
void WakeForIo();

// Waits until WakeForIo is called (at once when it was called since the last wait) or
// `timeout` has passed.
void WaitForIo(std::chrono::steady_clock::duration timeout);

}  // namespace tasks
