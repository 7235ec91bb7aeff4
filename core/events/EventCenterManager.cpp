/*
 * Exposes the EventCenterManager singleton to Lua under its own name: scripts reach it through
 * Instance, read and write the two queue numbers directly or set both with SetQuqueData, and can
 * call the remaining methods, whose bodies are empty.
 */
#include "core/events/EventCenterManager.h"

#include "platform/lua/Lua.h"

LUA_BINDING(EventCenterManager) {
    using game::EventCenterManager;
    lua::Class<EventCenterManager>(state, "EventCenterManager")
        .StaticProperty("Instance", [] { return &EventCenterManager::Instance(); })
        .Field("m_unLockQueueNum", &EventCenterManager::m_unLockQueueNum)
        .Field("m_QueueIndex", &EventCenterManager::m_QueueIndex)
        .Method<&EventCenterManager::SetQuqueData>("SetQuqueData")
        .Method<&EventCenterManager::PosMatchAnimaPlayFinish>("PosMatchAnimaPlayFinish")
        .Method<&EventCenterManager::RegisterEvent>("RegisterEvent")
        .Method<&EventCenterManager::UnregisterEvent>("UnregisterEvent")
        .Method<&EventCenterManager::Clear>("Clear");
}
