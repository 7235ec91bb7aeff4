#pragma once

// The logic server as the battle units report to it: the proxy of the network's last
// logic connect, or the one a test installs in its place. Sends are fire-and-forget;
// without a proxy a report is dropped.

namespace game {

class LogicServerProxy;

class BattleLogicServer {
public:
    // Null before the first logic connect (and without an installed proxy).
    static LogicServerProxy* Proxy();
    // Null goes back to the network's proxy. Not owned.
    static void SetProxy(LogicServerProxy* proxy);

private:
    static inline LogicServerProxy* s_Proxy = nullptr;
};

}  // namespace game
