#pragma once

#include <cstdint>

namespace game {

// The monotonic clock of the client socket, in 100-nanosecond ticks; the connect
// deadline reads it in milliseconds. Tests inject a clock they advance by hand.
class SocketClock {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;

    virtual ~SocketClock() = default;
    virtual int64_t NowTicks() const = 0;
    int64_t NowMilliseconds() const { return NowTicks() / TicksPerMillisecond; }

    // The process's steady clock.
    static const SocketClock& Steady();
};

}  // namespace game
