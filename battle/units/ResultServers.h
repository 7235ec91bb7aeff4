#pragma once

// Where the result controllers send their reports: the logic server as the battle units
// reach it (BattleLogicServer) and the battle server proxy of the network manager, or the
// proxies put in front of them (tests). A report without a proxy to take it is dropped
// with a warning.

namespace game {

class BattleServerProxy;
class LogicServerProxy;

class ResultServers {
public:
    static LogicServerProxy* Logic();
    static BattleServerProxy* Battle();
    // Null for either goes back to the network manager's.
    static void SetProxies(LogicServerProxy* logic, BattleServerProxy* battle);

    // Sends `request` with the proxy's operation, or logs that it was dropped.
    template <class Proxy, class Message>
    static void Send(Proxy* proxy, void (Proxy::*operation)(const Message&), const Message& request);

private:
    static void LogDropped(const char* messageName);
    static inline BattleServerProxy* s_Battle = nullptr;
};

template <class Proxy, class Message>
void ResultServers::Send(Proxy* proxy, void (Proxy::*operation)(const Message&), const Message& request) {
    if (proxy == nullptr) {
        LogDropped(Message::Info().name);
        return;
    }
    (proxy->*operation)(request);
}

}  // namespace game
