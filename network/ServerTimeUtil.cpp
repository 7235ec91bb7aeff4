/*
 * Estimates two server clocks by keeping, for each, the difference between a reported server time
 * and the local clock. A sync stores the difference and a read adds it to the current local time,
 * so the estimate runs on between syncs. The constructor installs the object as the ServerClock.
 */
#include "network/ServerTimeUtil.h"

#include <chrono>
#include <utility>

#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ServerTimeUtil;

ServerTimeUtil::ServerTimeUtil() { ServerClock::Install(this); }

int64_t ServerTimeUtil::GetLocalTime() const {
    if (m_LocalClock) return m_LocalClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t ServerTimeUtil::GetServerTime() const { return GetLocalTime() + m_LocalDiffTime.load(); }

int64_t ServerTimeUtil::GetBattleServerTime() const { return GetLocalTime() + m_LocalBattleDiffTime.load(); }

void ServerTimeUtil::SyncServerIntervalTime(int64_t serverTime) {
    HOTFIX_HOOK(Method::SyncServerIntervalTime, void, this, serverTime);
    // With a server time of 10500 and a local time of 10000 the offset is 500; at local 10200
    // GetServerTime then gives 10700.
    m_LocalDiffTime = serverTime - GetLocalTime();
}

void ServerTimeUtil::SyncBattleServerIntervalTime(int64_t serverTime) {
    HOTFIX_HOOK(Method::SyncBattleServerIntervalTime, void, this, serverTime);
    m_LocalBattleDiffTime = serverTime - GetLocalTime();
}

void ServerTimeUtil::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_LocalDiffTime = 0;
}

void ServerTimeUtil::SetLocalClock(LocalClock clock) { m_LocalClock = std::move(clock); }

}  // namespace game
