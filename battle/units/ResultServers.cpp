/*
 * Picks the proxy a battle result goes out through. A battle proxy set here wins over the network
 * manager's, while the logic proxy is held by BattleLogicServer. Both are looked up at each call,
 * so SetProxies counts from the next lookup.
 */
#include "battle/units/ResultServers.h"

#include "battle/units/BattleLogicServer.h"
#include "battle/units/ModeMethodNumbers.h"
#include "network/NetworkManager.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ResultServers;

LogicServerProxy* ResultServers::Logic() {
    HOTFIX_HOOK(Method::Logic, LogicServerProxy*);
    return BattleLogicServer::Proxy();
}

BattleServerProxy* ResultServers::Battle() {
    HOTFIX_HOOK(Method::Battle, BattleServerProxy*);
    return s_Battle != nullptr ? s_Battle : NetworkManager::Instance().BattleServerProxy();
}

void ResultServers::SetProxies(LogicServerProxy* logic, BattleServerProxy* battle) {
    HOTFIX_HOOK(Method::SetProxies, void, logic, battle);
    BattleLogicServer::SetProxy(logic);
    s_Battle = battle;
}

void ResultServers::LogDropped(const char* messageName) {
    HOTFIX_HOOK(Method::LogDropped, void, messageName);
    // Send comes here when its proxy is null. The request is not queued.
    engine::Debug::LogWarningFormat("{0}: no server connection, the battle result is dropped", messageName);
}

}  // namespace game
