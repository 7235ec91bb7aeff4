#pragma once

#include <chrono>
#include <functional>
#include <memory>

// What a frame loop may wait for between frames instead of spinning: input or output
// that other threads complete (an open connection, a transfer in flight).
namespace tasks {

// Held while input or output may complete on another thread; movable, not copyable.
class AwaitedIo {
public:
    AwaitedIo();
    // `armWait` runs on the waiting thread at the start of every WaitForIo while this is
    // held: a source whose completions only matter to a sleeping loop (a socket the loop
    // reads itself) starts its wait there, so a loop that never sleeps never arms one.
    // It may still run once just after this is dropped on another thread, and may call
    // WakeForIo (the wait then ends at once).
    explicit AwaitedIo(std::function<void()> armWait);
    ~AwaitedIo();
    AwaitedIo(AwaitedIo&& other) noexcept;
    AwaitedIo& operator=(AwaitedIo&& other) noexcept;

private:
    void Release();

    bool m_Held = true;
    std::shared_ptr<const std::function<void()>> m_ArmWait;
};

// Whether any AwaitedIo is held.
bool AnyAwaitedIo();

// Thread-safe: ends a WaitForIo in progress, or the next one. Post calls it; a thread
// that stores what it completed for the main thread to poll calls it itself.
void WakeForIo();

// Runs the held sources' arm functions, then waits until WakeForIo is called (at once
// when it was called since the last wait) or `timeout` has passed.
void WaitForIo(std::chrono::steady_clock::duration timeout);

}  // namespace tasks
