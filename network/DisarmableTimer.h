#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <asio/io_context.hpp>

namespace game {

// A one-shot timer whose expiry runs a function on the io thread, and which is
// disarmed without waking that thread: a cancelled asio timer still runs its handler
// there ("operation aborted"), a thread wake-up for every cancel. This one is a timer
// descriptor the io thread waits on; arming and disarming are one system call each on
// the caller's thread. Arm and Disarm must not run on two threads at once.
class DisarmableTimer {
public:
    DisarmableTimer(asio::io_context& context, std::chrono::microseconds delay);
    ~DisarmableTimer();
    DisarmableTimer(const DisarmableTimer&) = delete;
    DisarmableTimer& operator=(const DisarmableTimer&) = delete;

    // Expires `delay` from now and then runs `onExpiry` on the io thread, unless it is
    // disarmed first. Arming it again replaces the function and starts the delay anew.
    // The function is kept, with what it holds, until it runs or is dropped.
    void Arm(std::function<void()> onExpiry);
    // Drops the function unrun; one whose expiry the io thread is already running
    // still runs.
    void Disarm();

    // What the io thread's wait shares with the timer (the wait may end after the timer).
    struct Shared;

private:
    std::shared_ptr<Shared> m_Shared;
    const std::chrono::microseconds m_Delay;
};

}  // namespace game
