#pragma once

// The table of guided-task kinds: one errand object per GalaxyTaskType, made when the
// galaxy manager is made and kept for the process, through which the manager starts an
// errand. Main thread only.

#include <cstdint>
#include <map>
#include <memory>

#include "galaxy/world/GalaxyNewTask.h"

namespace game {

class GalaxyTaskMgr {
public:
    GalaxyTaskMgr();
    GalaxyTaskMgr(const GalaxyTaskMgr&) = delete;
    GalaxyTaskMgr& operator=(const GalaxyTaskMgr&) = delete;

    // The errand of that kind starts from `curGalaxyId`. A kind without an entry (a value
    // outside GalaxyTaskType) is logged as an error and starts nothing; false then.
    bool DoTask(GalaxyTaskType taskType, std::int32_t curGalaxyId, std::int32_t tarGalaxyId, std::int64_t tarObjectId);

    // One errand per kind, keyed by its taskType.
    std::map<GalaxyTaskType, std::unique_ptr<GalaxyNewTask>> galaxyTaskMap;
};

}  // namespace game
