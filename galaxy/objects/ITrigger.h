#pragma once

// What can hold the galaxy map's one proximity notice (GalaxyPlayerManager::trigger):
// map objects and fleets. The holder with the higher Priority keeps the notice against
// a newcomer of another kind; ShowNotice is how the holder's own notice is raised or
// hidden, each kind calling the player state's operation for its pop-up kind.

#include <cstdint>

namespace game {

class GalaxyPlayerManager;

class ITrigger {
public:
    virtual ~ITrigger();

    virtual std::int32_t Priority() const = 0;
    // Shows (true) or hides this object's notice through the player state; kinds that
    // never hold a notice leave it empty.
    virtual void ShowNotice(GalaxyPlayerManager& state, bool bShow) = 0;

protected:
    ITrigger() = default;
    ITrigger(const ITrigger&) = default;
    ITrigger& operator=(const ITrigger&) = default;
};

}  // namespace game
