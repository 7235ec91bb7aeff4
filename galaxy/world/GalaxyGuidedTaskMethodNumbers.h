#pragma once

// The patch-hook numbers of the guided-task table and of the galaxy manager's task
// commands (block 1004100-1004199: the table from 1004101, the manager's from 1004151).

#include <cstdint>

namespace game::methods {

enum class GalaxyTaskMgr : std::int32_t { DoTask = 1004101 };
enum class GalaxyManagerTaskCommands : std::int32_t {
    DoTask = 1004151,
    SetTask,
    GotoFinishTask,
    CurrTaskId,
    SetCurrTaskId,
    CurrTaskConf,
    IsEnterGuarded,
};

}  // namespace game::methods
