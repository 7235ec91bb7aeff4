#pragma once

// Where the galaxy world's requests go: the logic server's proxy put in front (tests), else
// the network manager's; the battle server's as the galaxy objects reach it. A request whose
// server has no proxy is logged as dropped and shows no busy mask.

#include <fmt/format.h>

#include "galaxy/objects/IGalaxyWorld.h"
#include "network/BattleServerProxy.h"
#include "network/BusyMask.h"
#include "network/LogicServerProxy.h"
#include "platform/engine/Debug.h"

namespace game {

class GalaxyServers {
public:
    enum class Busy { No, Yes };

    // Not owned; null restores the network manager's.
    static void InstallLogicProxy(LogicServerProxy* proxy);
    static LogicServerProxy* Logic();
    static BattleServerProxy* Battle();

    template <class Message>
    static void SendLogic(void (LogicServerProxy::*send)(const Message&), const Message& request,
                          Busy busy = Busy::No) {
        Send(Logic(), send, request, busy);
    }
    template <class Message>
    static void SendBattle(void (BattleServerProxy::*send)(const Message&), const Message& request,
                           Busy busy = Busy::No) {
        Send(Battle(), send, request, busy);
    }

private:
    template <class Proxy, class Message>
    static void Send(Proxy* proxy, void (Proxy::*send)(const Message&), const Message& request, Busy busy) {
        if (proxy == nullptr) {
            engine::Debug::LogWarning(
                fmt::format("galaxy: {0} dropped, its server is not connected", Message::Info().name));
            return;
        }
        if (busy == Busy::Yes) BusyMask::Show();
        (proxy->*send)(request);
    }

    static inline LogicServerProxy* s_Logic = nullptr;
};

}  // namespace game
