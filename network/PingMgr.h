#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "network/NetworkManager.h"
#include "network/PingServer.h"

namespace game {

// The heartbeats of the logic, battle and chat connections, the poor-network
// tip and the heartbeat thread. The thread counts the seconds every 1000 ms,
// so the intervals keep running while the application is paused, and while
// paused it writes the due logic and chat pings itself, for at most 180 s.
// A pause that lasted that long ends the game connection when it ends.
class PingMgr : public TSingletonComponent<PingMgr>, public IClear, public KestaPing::IPingHost {
public:
    static constexpr uint32_t m_MaxPausedTime = 180;

    // Whether managers made from now on start the heartbeat thread. Tests turn
    // it off and call HeartbeatSecond themselves.
    static void SetRunHeartbeatThread(bool run) { s_RunHeartbeatThread = run; }

    ~PingMgr() override;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Stops the three heartbeats, then resets them.
    void Clear() override;

    void StartLogicPing();
    void StopLogicPing();
    void StartBattlePing();
    void StopBattlePing();
    void StartChatPing();
    void StopChatPing();
    // Replies of the logic and battle servers, after their clock offset was taken.
    void OnS2CPing();
    void OnS2CFightPing();
    void CtrlNetWorkTip(bool show, EServerType from) override;

    // One wake-up of the heartbeat thread.
    void HeartbeatSecond();

    const KestaPing::PingServer& LogicPing() const { return m_LogicPing; }
    const KestaPing::PingServer& BattlePing() const { return m_BattlePing; }
    const KestaPing::PingServer& ChatPing() const { return m_ChatPing; }
    uint32_t PauseTime() const { return m_PauseTime.load(); }

    void QueuePing(EServerType type) override;
    void SendPingNow(EServerType type) override;
    void OnPingTimeout() override;

private:
    void StopThread();
    // The game connection is gone: every connection closes and the player goes
    // back to the login pop-up.
    static void EndGameConnection();

    KestaPing::PingServer m_LogicPing{5, 3, EServerType::LogicServer, *this};
    KestaPing::PingServer m_BattlePing{3, 3, EServerType::BattleServer, *this};
    KestaPing::PingServer m_ChatPing{5, 3, EServerType::ChatServer, *this};
    bool m_LogicTipShow = false;
    bool m_BattleTipShow = false;
    bool m_LastTipState = false;
    std::atomic<bool> isPaused{false};
    std::atomic<uint32_t> m_PauseTime{0};

    // The thread writes through the connection fields, which outlive the manager.
    std::shared_ptr<const NetworkManager::Connections> m_Connections;
    std::mutex m_ThreadLock;
    std::condition_variable m_ThreadWake;
    bool m_StopThread = false;
    std::thread m_PingThread;

    static inline bool s_RunHeartbeatThread = true;
};

}  // namespace game
