/*
 * Returns the installed proxy if there is one and otherwise asks NetworkManager afresh on each
 * call, so a changed network proxy is picked up without being cached here.
 */
#include "battle/units/BattleLogicServer.h"

#include "battle/units/WaveMethodNumbers.h"
#include "network/NetworkManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

LogicServerProxy* BattleLogicServer::Proxy() {
    HOTFIX_HOOK(methods::BattleLogicServer::Proxy, LogicServerProxy*);
    return s_Proxy != nullptr ? s_Proxy : NetworkManager::Instance().LogicServerProxy();
}

void BattleLogicServer::SetProxy(LogicServerProxy* proxy) {
    HOTFIX_HOOK(methods::BattleLogicServer::SetProxy, void, proxy);
    s_Proxy = proxy;
}

}  // namespace game
