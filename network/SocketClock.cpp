/*
 * Implements the socket's tick clock over std::chrono::steady_clock, which changes of the system
 * time do not move.
 */
#include "network/SocketClock.h"

#include <chrono>

namespace game {

namespace {
class SteadySocketClock final : public SocketClock {
public:
    int64_t NowTicks() const override {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
        // The cast drops what is below one tick: 1234 nanoseconds become 12 ticks.
        return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};
}  // namespace

const SocketClock& SocketClock::Steady() {
    static const SteadySocketClock clock;
    return clock;
}

}  // namespace game
