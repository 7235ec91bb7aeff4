#pragma once

// How the player's galaxy state sends its requests: through the proxy that
// GalaxyObjectsServices answers for the message's server, or, while there is none, a
// log line saying the request was dropped.

#include <fmt/format.h>

#include "core/log/Log.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/BattleServerProxy.h"
#include "network/LogicServerProxy.h"

namespace game::galaxyrequests {

template <class Proxy, class Message>
void SendThrough(Proxy* proxy, void (Proxy::*operation)(const Message&), const Message& request) {
    if (proxy == nullptr) {
        Log::err(fmt::format("没有服务器连接, {0} 未发送", Message::Info().name));
        return;
    }
    (proxy->*operation)(request);
}

template <class Message>
void Send(void (BattleServerProxy::*operation)(const Message&), const Message& request) {
    SendThrough(GalaxyObjectsServices::BattleProxy(), operation, request);
}

template <class Message>
void Send(void (LogicServerProxy::*operation)(const Message&), const Message& request) {
    SendThrough(GalaxyObjectsServices::LogicProxy(), operation, request);
}

}  // namespace game::galaxyrequests
