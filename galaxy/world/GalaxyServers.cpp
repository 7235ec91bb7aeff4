/*
 * Supplies the proxies that galaxy requests are sent through, looked up afresh on each call.
 */
#include "galaxy/world/GalaxyServers.h"

#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "network/NetworkManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyServers;

void GalaxyServers::InstallLogicProxy(LogicServerProxy* proxy) {
    HOTFIX_HOOK(Method::InstallLogicProxy, void, hotfix::Opaque(proxy));
    s_Logic = proxy;
}

LogicServerProxy* GalaxyServers::Logic() {
    HOTFIX_HOOK(Method::Logic, LogicServerProxy*);
    // Nothing is cached here, so a newly installed proxy, or a null that removes it, takes effect
    // with the next request.
    return s_Logic != nullptr ? s_Logic : NetworkManager::Instance().LogicServerProxy();
}

BattleServerProxy* GalaxyServers::Battle() {
    HOTFIX_HOOK(Method::Battle, BattleServerProxy*);
    return GalaxyObjectsServices::BattleProxy();
}

}  // namespace game
