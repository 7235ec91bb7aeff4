/*
 * Holds one guided task per kind, made up front by the constructor, and passes a request to the
 * one that matches.
 */
#include "galaxy/world/GalaxyTaskMgr.h"

#include <fmt/format.h>

#include "galaxy/world/GalaxyGuidedTaskMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

GalaxyTaskMgr::GalaxyTaskMgr() {
    for (const GalaxyTaskType type :
         {GalaxyTaskType::BattleSunFind, GalaxyTaskType::OpenTeamPanel, GalaxyTaskType::GalaxyMine,
          GalaxyTaskType::GalaxySkill, GalaxyTaskType::CorssPlayerPortFind, GalaxyTaskType::CorssUnionPortFind,
          GalaxyTaskType::GalaxyMineBattle, GalaxyTaskType::OpenPorDetailPopUp}) {
        // A kind missing from this list has no entry, and DoTask refuses it.
        galaxyTaskMap.emplace(type, GalaxyNewTask::Create(type));
    }
}

bool GalaxyTaskMgr::DoTask(GalaxyTaskType taskType, std::int32_t curGalaxyId, std::int32_t tarGalaxyId,
                           std::int64_t tarObjectId) {
    HOTFIX_HOOK(methods::GalaxyTaskMgr::DoTask, bool, this, static_cast<std::int32_t>(taskType), curGalaxyId,
                tarGalaxyId, tarObjectId);
    const auto found = galaxyTaskMap.find(taskType);
    // Covers both a kind without an entry and an entry whose pointer is null.
    if (found == galaxyTaskMap.end() || !found->second) {
        engine::Debug::LogError(
            fmt::format("GalaxyTaskMgr.DoTask: no guided task of kind {0}", static_cast<std::int32_t>(taskType)));
        return false;
    }
    found->second->DoTask(curGalaxyId, tarGalaxyId, tarObjectId);
    // True says that the task was handed the request, not that it succeeded.
    return true;
}

}  // namespace game
