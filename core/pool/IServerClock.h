#pragma once

// The logic-server clock that the pools measure idle times in. The network's
// ServerTimeUtil installs itself when it is created; until then the clock is
// the local time, which is also the server time before the first ping reply.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace game {

class IServerClock {
public:
    virtual ~IServerClock() = default;
    // Milliseconds since 1970-01-01 00:00 UTC on the logic server's clock.
    virtual std::int64_t GetServerTime() const = 0;
};

class ServerClock {
public:
    // `clock` must outlive its installation (the network's is never destroyed).
    static void Install(const IServerClock* clock) { installed.store(clock, std::memory_order_release); }

    static std::int64_t Now() {
        if (const IServerClock* clock = installed.load(std::memory_order_acquire)) {
            return clock->GetServerTime();
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // Now() as read at the first ask since the last NextFrame(), the same until the next:
    // for stamps a frame's precision is enough for (the class pools' returns, idle after a
    // minute), which then cost one clock read a frame. Main thread only.
    static std::int64_t FrameNow() {
        if (!frameTimeRead) {
            frameTime = Now();
            frameTimeRead = true;
        }
        return frameTime;
    }

    // The pools' frame step: the next FrameNow() reads the clock.
    static void NextFrame() { frameTimeRead = false; }

private:
    static inline std::atomic<const IServerClock*> installed{nullptr};
    static inline std::int64_t frameTime = 0;
    static inline bool frameTimeRead = false;
};

}  // namespace game
