// The ring task, the guided tasks and the galaxy buffs as the method patches and the
// scripts see them.

#include "galaxy/world/GalaxyBuffComp.h"
#include "galaxy/world/GalaxyNewTask.h"
#include "galaxy/world/GalaxySceneBuff.h"
#include "galaxy/world/GalaxyTask.h"
#include "platform/lua/Lua.h"

LUA_BINDING(GalaxyTasks) {
    using namespace game;
    lua::Class<GalaxyTask>(state, "GalaxyTask")
        .Field("Conf", &GalaxyTask::Conf)
        .Property("isAuto", &GalaxyTask::IsAuto)
        .Method<&GalaxyTask::Init>("Init")
        .Method<&GalaxyTask::Start>("Start")
        .Method<&GalaxyTask::Stop>("Stop")
        .Method<&GalaxyTask::SetAuto>("SetAuto")
        .Method<&GalaxyTask::SetActive>("SetActive")
        .Method<&GalaxyTask::SendBattle>("SendBattle");
    lua::Class<GalaxyNewTask>(state, "GalaxyNewTask")
        .Property("taskType", [](const GalaxyNewTask& t) { return static_cast<int32_t>(t.taskType); })
        .Property("taskState", [](const GalaxyNewTask& t) { return static_cast<int32_t>(t.taskState); })
        .Field("functionId", &GalaxyNewTask::functionId)
        .Field("curGalaxyId", &GalaxyNewTask::curGalaxyId)
        .Field("tarGalaxyId", &GalaxyNewTask::tarGalaxyId)
        .Field("tarObjectId", &GalaxyNewTask::tarObjectId)
        .Method<&GalaxyNewTask::DoTask>("DoTask");
    lua::Class<GalaxyBuffComp>(state, "GalaxyBuffComp")
        .Method<[](const GalaxyBuffComp& c, int32_t buffType, float value) {
            return c.GetBuffValue(static_cast<BuffType>(buffType), value);
        }>("GetBuffValue");
    lua::Class<GalaxySceneBuff>(state, "GalaxySceneBuff")
        .Property("GalaxyBuffConfig", &GalaxySceneBuff::GalaxyBuffConfig)
        .Method<&GalaxySceneBuff::SetGalaxyBuff>("SetGalaxyBuff");
}
