// The ring task, the guided tasks and the galaxy buffs as the method patches and the
// scripts see them.

#include <map>

#include "galaxy/world/GalaxyBuffComp.h"
#include "galaxy/world/GalaxyNewTask.h"
#include "galaxy/world/GalaxySceneBuff.h"
#include "galaxy/world/GalaxyTask.h"
#include "galaxy/world/GalaxyTaskMgr.h"
#include "platform/lua/Lua.h"

// Registers the classes under the names scripts use; renaming a string here breaks the scripts
// that use it, while the C++ side can be renamed freely.
LUA_BINDING(GalaxyTasks) {
    using namespace game;
    // isAuto is bound through its getter, so scripts switch a run with SetAuto, which also cancels
    // a pending rest.
    lua::Class<GalaxyTask>(state, "GalaxyTask")
        .Field("Conf", &GalaxyTask::Conf)
        .Property("isAuto", &GalaxyTask::IsAuto)
        .Method<&GalaxyTask::Init>("Init")
        .Method<&GalaxyTask::Start>("Start")
        .Method<&GalaxyTask::Stop>("Stop")
        .Method<&GalaxyTask::SetAuto>("SetAuto")
        .Method<&GalaxyTask::SetActive>("SetActive")
        .Method<&GalaxyTask::SendBattle>("SendBattle");
    // The two enums are handed over as plain integers.
    lua::Class<GalaxyNewTask>(state, "GalaxyNewTask")
        .Property("taskType", [](const GalaxyNewTask& t) { return static_cast<int32_t>(t.taskType); })
        .Property("taskState", [](const GalaxyNewTask& t) { return static_cast<int32_t>(t.taskState); })
        .Field("functionId", &GalaxyNewTask::functionId)
        .Field("curGalaxyId", &GalaxyNewTask::curGalaxyId)
        .Field("tarGalaxyId", &GalaxyNewTask::tarGalaxyId)
        .Field("tarObjectId", &GalaxyNewTask::tarObjectId)
        .Method<&GalaxyNewTask::DoTask>("DoTask");
    // The map reaches Lua as a table copy keyed by kind; its errands are the live objects.
    lua::Class<GalaxyTaskMgr>(state, "GalaxyTaskMgr")
        .Property("galaxyTaskMap",
                  [](const GalaxyTaskMgr& m) {
                      // Built anew at each read, so changing the table in a script does not change
                      // the manager's map. The pointers are not owned by it and hold only as long
                      // as the manager keeps its tasks.
                      std::map<int32_t, GalaxyNewTask*> tasks;
                      for (const auto& [type, task] : m.galaxyTaskMap) {
                          tasks.emplace(static_cast<int32_t>(type), task.get());
                      }
                      return tasks;
                  })
        .Method<[](GalaxyTaskMgr& m, int32_t taskType, int32_t curGalaxyId, int32_t tarGalaxyId, int64_t tarObjectId) {
            // The number is cast without a range check; a kind that is not in the map makes DoTask
            // log an error and return false.
            return m.DoTask(static_cast<GalaxyTaskType>(taskType), curGalaxyId, tarGalaxyId, tarObjectId);
        }>("DoTask");
    lua::Class<GalaxyBuffComp>(state, "GalaxyBuffComp")
        .Method<[](const GalaxyBuffComp& c, int32_t buffType, float value) {
            // buffType is likewise a plain number turned into the enum here.
            return c.GetBuffValue(static_cast<BuffType>(buffType), value);
        }>("GetBuffValue");
    lua::Class<GalaxySceneBuff>(state, "GalaxySceneBuff")
        .Property("GalaxyBuffConfig", &GalaxySceneBuff::GalaxyBuffConfig)
        .Method<&GalaxySceneBuff::SetGalaxyBuff>("SetGalaxyBuff");
}
