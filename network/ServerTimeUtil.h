#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/pool/IServerClock.h"

namespace game {

// The client's estimates of the logic-server and battle-server clocks: local
// time plus the offset that the last ping reply of each server gave. It is the
// server clock the pools read. The offsets are atomic: pools and the heartbeat
// thread may read them off the main thread.
class ServerTimeUtil : public TSingleton<ServerTimeUtil>, public IClear, public IServerClock {
public:
    using LocalClock = std::function<int64_t()>;

    ServerTimeUtil();

    // Milliseconds since 1970-01-01 00:00 UTC, the fraction dropped.
    int64_t GetLocalTime() const;
    int64_t GetServerTime() const override;
    int64_t GetBattleServerTime() const;
    void SyncServerIntervalTime(int64_t serverTime);
    void SyncBattleServerIntervalTime(int64_t serverTime);

    // The global reset forgets the logic-server offset only.
    void Clear() override;

    // Replaces the local clock (tests run on a clock they move); an empty one
    // restores the system clock. Set it while nothing else reads the time.
    void SetLocalClock(LocalClock clock);

private:
    std::atomic<int64_t> m_LocalDiffTime{0};
    std::atomic<int64_t> m_LocalBattleDiffTime{0};
    LocalClock m_LocalClock;
};

}  // namespace game
