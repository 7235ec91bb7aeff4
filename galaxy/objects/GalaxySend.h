#pragma once

// Sends a galaxy request through the galaxy's battle-server proxy, or logs that it was
// dropped because there is none.

#include <fmt/format.h>

#include "core/log/Log.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/BattleServerProxy.h"

namespace game {

template <class Message>
void SendGalaxyRequest(void (BattleServerProxy::*operation)(const Message&), const Message& request) {
    BattleServerProxy* proxy = GalaxyObjectsServices::BattleProxy();
    if (proxy == nullptr) {
        Log::err(fmt::format("没有战斗服连接, {0} 未发送", Message::Info().name));
        return;
    }
    (proxy->*operation)(request);
}

}  // namespace game
