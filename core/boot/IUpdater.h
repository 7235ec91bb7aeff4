#pragma once

#include "platform/tasks/Task.h"

namespace game {

// What the boot object asks of the content updater that sits beside it on the boot
// object (the updater lives with the services, above the core).
class IUpdater {
public:
    virtual ~IUpdater() = default;
    // The start-up update: the load mode, the version checks and, in the Build mode,
    // the content update started in the background (it posts HotUpdateFinish).
    virtual tasks::Task<> Init() = 0;
};

}  // namespace game
