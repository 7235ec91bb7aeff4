/*
 * Runs one connection's heartbeat: a send raises the lose count, a reply clears it, and slow or
 * fast replies move a delay count that switches the poor-network tip. The two private setters hold
 * the limits, so a time-out or tip request follows from a change of count. For the chat connection
 * both setters return at once and its counts stay 0.
 */
#include "network/PingServer.h"

#include "network/NetworkMethodNumbers.h"
#include "network/ServerTimeUtil.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::KestaPing {

using Method = methods::PingServer;

PingServer::PingServer(int32_t intervalTime, int32_t pingCountLimit, EServerType type, IPingHost& host)
    : m_intervalTime(intervalTime), m_PingCoutLimit(pingCountLimit), m_ServerType(type), m_Host(host) {}

int64_t PingServer::ServerTime() const {
    const ServerTimeUtil& time = ServerTimeUtil::Instance();
    return m_ServerType == EServerType::BattleServer ? time.GetBattleServerTime() : time.GetServerTime();
}

void PingServer::SetIsActive(bool active) {
    HOTFIX_HOOK(Method::SetIsActive, void, this, active);
    if (active) {
        m_TickTime = 0;
        m_LastPingTime = 0;
        m_LastFrameCount = 0;
        SetPingLoseCount(0);
        SetPingDelayCount(0);
        SendPing();
    } else if (m_ServerType != EServerType::ChatServer) {
        m_Host.CtrlNetWorkTip(false, m_ServerType);
    }
    // Set last, so AddSecond counts nothing for a new heartbeat until its first ping is queued.
    m_IsActive = active;
}

void PingServer::AddSecond() {
    if (IsActive()) ++m_TickTime;
}

void PingServer::SendPing() {
    HOTFIX_HOOK(Method::SendPing, void, this);
    m_TickTime = 0;
    m_Host.QueuePing(m_ServerType);
    // A time-out ends every connection here, before the timings of this send are kept.
    SetPingLoseCount(m_PingLoseCount + 1);
    m_LastPingTime = ServerTime();
    m_LastFrameCount = engine::Time::frameCount();
}

void PingServer::ThreadSendPing() {
    m_TickTime = 0;
    m_Host.SendPingNow(m_ServerType);
}

void PingServer::ReceivePing() {
    HOTFIX_HOOK(Method::ReceivePing, void, this);
    SetPingLoseCount(0);
    const int64_t now = ServerTime();
    // ThreadSendPing keeps no timings, so a reply in this state cannot be judged as fast or slow.
    if (m_IsThreadBack) {
        m_LastPingTime = now;
        return;
    }
    // Either test is enough: a reply 2 frames later is fast whatever the clock says; after 3
    // frames the time difference must be below 200.
    const bool fast =
        engine::Time::frameCount() - m_LastFrameCount < kFastReplyFrames || now - m_LastPingTime < m_DelayTime;
    if (fast) {
        if (m_PingDelayCount > 0) SetPingDelayCount(m_PingDelayCount - 1);
    } else if (m_PingDelayCount < kMaxDelayCount) {
        // With the cap at 5, two fast replies (5 to 4 to 3) withdraw the tip.
        SetPingDelayCount(m_PingDelayCount + 1);
    }
}

void PingServer::Reset() {
    HOTFIX_HOOK(Method::Reset, void, this);
    m_TickTime = 0;
    m_LastPingTime = 0;
    SetPingLoseCount(0);
    SetPingDelayCount(0);
    m_LastFrameCount = 0;
}

void PingServer::SetPingLoseCount(int32_t value) {
    if (m_ServerType == EServerType::ChatServer) return;
    // With a limit of 3, unanswered sends store 1, then 2, and the third times out. The count then
    // stays 2, so another unanswered send times out again.
    if (value >= m_PingCoutLimit) {
        m_Host.OnPingTimeout();
        return;
    }
    m_PingLoseCount = value;
}

void PingServer::SetPingDelayCount(int32_t value) {
    if (m_ServerType == EServerType::ChatServer) return;
    // Compares the old count with the new, so the host is called only on a crossing such as 3 to 4
    // or 5 to 0; the field is therefore written last.
    if (m_PingDelayCount <= m_DelayCoutLimit && value > m_DelayCoutLimit) m_Host.CtrlNetWorkTip(true, m_ServerType);
    if (m_PingDelayCount > m_DelayCoutLimit && value <= m_DelayCoutLimit) m_Host.CtrlNetWorkTip(false, m_ServerType);
    m_PingDelayCount = value;
}

}  // namespace game::KestaPing
