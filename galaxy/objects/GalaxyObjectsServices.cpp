/*
 * Holds three process-wide pointers through which the galaxy objects reach the map world and the
 * two server proxies. Nothing here deletes them, so whoever installs an object must install null
 * or a successor before it goes away.
 */
#include "galaxy/objects/IGalaxyWorld.h"

#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "network/NetworkManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyObjectsServices;

void GalaxyObjectsServices::InstallWorld(IGalaxyWorld* world) {
    HOTFIX_HOOK(Method::InstallWorld, void, hotfix::Opaque(world));
    s_World = world;
}

// Null until a world is installed, with no fallback; callers test the result and often HasRoom()
// as well.
IGalaxyWorld* GalaxyObjectsServices::World() {
    HOTFIX_HOOK(Method::World, IGalaxyWorld*);
    return s_World;
}

void GalaxyObjectsServices::InstallBattleProxy(BattleServerProxy* proxy) {
    HOTFIX_HOOK(methods::GalaxyRequests::InstallBattleProxy, void, hotfix::Opaque(proxy));
    s_BattleProxy = proxy;
}

// An installed proxy takes precedence. Installing null returns to the network manager's proxy,
// which is looked up afresh at each call.
BattleServerProxy* GalaxyObjectsServices::BattleProxy() {
    HOTFIX_HOOK(methods::GalaxyRequests::BattleProxy, BattleServerProxy*);
    return s_BattleProxy != nullptr ? s_BattleProxy : NetworkManager::Instance().BattleServerProxy();
}

void GalaxyObjectsServices::InstallLogicProxy(LogicServerProxy* proxy) {
    HOTFIX_HOOK(methods::GalaxyLogicRequests::InstallLogicProxy, void, hotfix::Opaque(proxy));
    s_LogicProxy = proxy;
}

LogicServerProxy* GalaxyObjectsServices::LogicProxy() {
    HOTFIX_HOOK(methods::GalaxyLogicRequests::LogicProxy, LogicServerProxy*);
    return s_LogicProxy != nullptr ? s_LogicProxy : NetworkManager::Instance().LogicServerProxy();
}

}  // namespace game
