#pragma once

#include <atomic>
#include <cstdint>

#include "network/EServerType.h"

namespace game::KestaPing {

// What a heartbeat asks of its owner.
class IPingHost {
public:
    virtual ~IPingHost() = default;
    // Queues the server's ping request (main thread).
    virtual void QueuePing(EServerType type) = 0;
    // Writes the server's ping at once (the heartbeat thread, while paused).
    virtual void SendPingNow(EServerType type) = 0;
    // Too many pings went unanswered.
    virtual void OnPingTimeout() = 0;
    virtual void CtrlNetWorkTip(bool show, EServerType from) = 0;
};

// The heartbeat of one connection: a ping every m_intervalTime seconds, the
// count of unanswered pings that ends the game connection at m_PingCoutLimit,
// and the delay count of recent replies that asks for the poor-network tip.
// The chat heartbeat neither times out nor counts delays. TickTime and the
// active flag are shared with the heartbeat thread; the rest is main thread.
class PingServer {
public:
    static constexpr int32_t m_DelayCoutLimit = 3;
    static constexpr int32_t m_DelayTime = 200;
    static constexpr int32_t kMaxDelayCount = 5;
    static constexpr int32_t kFastReplyFrames = 3;

    PingServer(int32_t intervalTime, int32_t pingCountLimit, EServerType type, IPingHost& host);

    bool IsActive() const { return m_IsActive.load(); }
    // Activating clears the counts and timings and sends a ping at once;
    // deactivating withdraws this heartbeat's tip request.
    void SetIsActive(bool active);
    int32_t TickTime() const { return m_TickTime.load(); }
    // One second more since the last ping, when active (the heartbeat thread).
    void AddSecond();
    int32_t PingLoseCount() const { return m_PingLoseCount; }
    int32_t PingDelayCount() const { return m_PingDelayCount; }
    bool IsThreadBack() const { return m_IsThreadBack; }
    void SetIsThreadBack(bool value) { m_IsThreadBack = value; }
    bool IsCanSend() const { return IsActive() && TickTime() >= m_intervalTime; }
    EServerType ServerType() const { return m_ServerType; }

    void SendPing();
    // The heartbeat thread's send while paused: no counts, no timings.
    void ThreadSendPing();
    void ReceivePing();
    // Clears the timings and counts without sending.
    void Reset();

private:
    void SetPingLoseCount(int32_t value);
    void SetPingDelayCount(int32_t value);
    int64_t ServerTime() const;

    const int32_t m_intervalTime;
    const int32_t m_PingCoutLimit;
    const EServerType m_ServerType;
    IPingHost& m_Host;
    std::atomic<bool> m_IsActive{false};
    std::atomic<int32_t> m_TickTime{0};
    int64_t m_LastPingTime = 0;
    int32_t m_LastFrameCount = 0;
    int32_t m_PingLoseCount = 0;
    int32_t m_PingDelayCount = 0;
    bool m_IsThreadBack = false;
};

}  // namespace game::KestaPing
