#pragma once

#include <atomic>
#include <cstdint>

#include "network/SocketClock.h"

namespace game::testsupport {

// A socket clock that moves only when a test advances it.
class ManualClock final : public SocketClock {
public:
    int64_t NowTicks() const override { return m_Ticks.load(); }
    void AdvanceMilliseconds(int64_t ms) { m_Ticks += ms * TicksPerMillisecond; }

private:
    // Far from 0, which the socket reads as "no deadline".
    std::atomic<int64_t> m_Ticks{1'000'000 * TicksPerMillisecond};
};

}  // namespace game::testsupport
