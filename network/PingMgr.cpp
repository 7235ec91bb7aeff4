/*
 * Runs the heartbeats of the logic, battle and chat connections. A background thread adds a second
 * to each PingServer about once per second; Update() sends the due pings on the main thread, and
 * the thread itself sends them while the application is paused. Replies come back through
 * OnS2CPing and OnS2CFightPing. A ping timeout, or a pause that reaches its limit, closes all
 * connections and opens the login popup.
 */
#include "network/PingMgr.h"

#include <chrono>

#include "core/events/Timer.h"
#include "core/lua/LuaScriptManager.h"
#include "network/NetworkMethodNumbers.h"
#include "platform/engine/Ref.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/login.pb.h"

namespace game {

using Method = methods::PingMgr;

// The thread uses this object and must be joined first; destroying a joinable std::thread also
// terminates the program.
PingMgr::~PingMgr() { StopThread(); }

void PingMgr::Awake() {
    TSingletonComponent::Awake();
    // Fetched before the thread starts, so the thread can send without going through the manager.
    // The shared pointer keeps the fields alive for it.
    m_Connections = NetworkManager::Instance().SharedConnections();
    // The joinable test prevents a second thread if Awake runs again.
    if (s_RunHeartbeatThread && !m_PingThread.joinable()) {
        m_PingThread = std::thread([this] {
            std::unique_lock lock(m_ThreadLock);
            // Returns false after a second without a stop request, which runs one beat, and true
            // once m_StopThread is set, which ends the loop at once.
            while (!m_ThreadWake.wait_for(lock, std::chrono::milliseconds(1000), [this] { return m_StopThread; })) {
                // Released during the beat so that StopThread() can set its flag meanwhile;
                // wait_for needs it held again afterwards.
                lock.unlock();
                HeartbeatSecond();
                lock.lock();
            }
        });
    }
}

// Can be called repeatedly, as on quit and again in the destructor: the later call finds nothing
// to join.
void PingMgr::StopThread() {
    {
        std::lock_guard lock(m_ThreadLock);
        // Set under the lock, so the change cannot slip between the thread's test of the flag and
        // its wait. The lock is released before the join, because the thread needs it to leave its
        // loop.
        m_StopThread = true;
    }
    m_ThreadWake.notify_all();
    if (m_PingThread.joinable()) m_PingThread.join();
}

void PingMgr::OnApplicationQuit() { StopThread(); }

void PingMgr::StartLogicPing() {
    HOTFIX_HOOK(Method::StartLogicPing, void, this);
    m_LogicPing.SetIsActive(true);
}

void PingMgr::StopLogicPing() {
    HOTFIX_HOOK(Method::StopLogicPing, void, this);
    m_LogicPing.SetIsActive(false);
}

void PingMgr::StartBattlePing() {
    HOTFIX_HOOK(Method::StartBattlePing, void, this);
    m_BattlePing.SetIsActive(true);
}

void PingMgr::StopBattlePing() {
    HOTFIX_HOOK(Method::StopBattlePing, void, this);
    m_BattlePing.SetIsActive(false);
}

void PingMgr::StartChatPing() {
    HOTFIX_HOOK(Method::StartChatPing, void, this);
    m_ChatPing.SetIsActive(true);
}

void PingMgr::StopChatPing() {
    HOTFIX_HOOK(Method::StopChatPing, void, this);
    m_ChatPing.SetIsActive(false);
}

void PingMgr::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    for (KestaPing::PingServer* ping : {&m_LogicPing, &m_BattlePing, &m_ChatPing}) {
        if (ping->IsCanSend()) ping->SendPing();
    }
}

// Runs on the heartbeat thread, so it has no patch hook. m_PauseTime grows only while paused. With
// a limit of 3, the third paused beat still sends and raises the count to 3; the fourth returns at
// once, and pinging stops until the count is cleared.
void PingMgr::HeartbeatSecond() {
    if (m_PauseTime.load() >= m_MaxPausedTime) return;
    for (KestaPing::PingServer* ping : {&m_LogicPing, &m_BattlePing, &m_ChatPing}) ping->AddSecond();
    if (!isPaused.load()) return;
    ++m_PauseTime;
    for (KestaPing::PingServer* ping : {&m_LogicPing, &m_BattlePing, &m_ChatPing}) {
        if (ping->IsCanSend()) ping->ThreadSendPing();
    }
}

void PingMgr::OnApplicationPause(bool paused) {
    HOTFIX_HOOK(Method::OnApplicationPause, void, this, paused);
    // Reads the count before it is cleared below. A pause that used up the limit ends the session
    // instead of resuming it.
    if (m_PauseTime.load() >= m_MaxPausedTime) {
        EndGameConnection();
    } else if (!paused) {
        for (KestaPing::PingServer* ping : {&m_LogicPing, &m_BattlePing}) {
            // Only an active heartbeat is reset, but both get the thread-back mark, which the
            // timer below removes after one second. Chat is left out of both.
            if (ping->IsActive()) ping->Reset();
            ping->SetIsThreadBack(true);
        }
        // Replies in the first second after the pause say nothing about the network.
        Zarn::Utils::Timer::In(1.0f, Zarn::Utils::Timer::Callback([self = engine::Ref<PingMgr>(this)] {
                                   // The manager may be gone by the time the timer fires.
                                   if (!self) return;
                                   self->m_LogicPing.SetIsThreadBack(false);
                                   self->m_BattlePing.SetIsThreadBack(false);
                               }));
    }
    isPaused = paused;
    m_PauseTime = 0;
}

// Stops the heartbeats before resetting them. The thread keeps running, and the tip flags are left
// as they are.
void PingMgr::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    StopLogicPing();
    StopBattlePing();
    StopChatPing();
    for (KestaPing::PingServer* ping : {&m_LogicPing, &m_BattlePing, &m_ChatPing}) ping->Reset();
}

void PingMgr::OnS2CPing() {
    HOTFIX_HOOK(Method::OnS2CPing, void, this);
    // A reply that arrives after the heartbeat was stopped is ignored.
    if (m_LogicPing.IsActive()) m_LogicPing.ReceivePing();
}

void PingMgr::OnS2CFightPing() {
    HOTFIX_HOOK(Method::OnS2CFightPing, void, this);
    if (m_BattlePing.IsActive()) m_BattlePing.ReceivePing();
}

// The two servers share one tip, shown while either wants it, and Lua is called only when the
// combined state changes. If both have asked for it and logic withdraws, nothing happens; when
// battle withdraws too, Lua gets false. Other server types change neither flag.
void PingMgr::CtrlNetWorkTip(bool show, EServerType from) {
    HOTFIX_HOOK(Method::CtrlNetWorkTip, void, this, show, from);
    if (from == EServerType::BattleServer) m_BattleTipShow = show;
    if (from == EServerType::LogicServer) m_LogicTipShow = show;
    const bool wanted = m_LogicTipShow || m_BattleTipShow;
    if (wanted == m_LastTipState) return;
    m_LastTipState = wanted;
    LuaScriptManager::Instance().CtrlNetWorkTip(wanted);
}

// The main thread's way of sending, through the chat queue or a request proxy. A proxy is null
// before the first connect to its server, and the ping is then skipped.
void PingMgr::QueuePing(EServerType type) {
    HOTFIX_HOOK(Method::QueuePing, void, this, type);
    NetworkManager& network = NetworkManager::Instance();
    switch (type) {
        case EServerType::ChatServer: network.C2SChatPing(pb::C2SChatPing{}); break;
        case EServerType::BattleServer:
            if (BattleServerProxy* proxy = network.BattleServerProxy()) proxy->C2SFightPing(pb::C2SFightPing{});
            break;
        case EServerType::LogicServer:
            if (LogicServerProxy* proxy = network.LogicServerProxy()) proxy->C2SPing(pb::C2SPing{});
            break;
        case EServerType::None: break;
    }
}

// The direct way, usable from the heartbeat thread. It sends nothing before Awake() has fetched
// the connections, and nothing for the battle server, which SendPingByServerType() does not
// handle.
void PingMgr::SendPingNow(EServerType type) {
    if (m_Connections) m_Connections->SendPingByServerType(type);
}

void PingMgr::OnPingTimeout() {
    HOTFIX_HOOK(Method::OnPingTimeout, void, this);
    EndGameConnection();
}

// Shared by the ping timeout and the overlong pause. The connections are closed before the popup
// is requested.
void PingMgr::EndGameConnection() {
    NetworkManager::Instance().CleanUp();
    LuaScriptManager::Instance().EnterLoginPop("NetworkTimeout");
}

}  // namespace game
