#pragma once

// The star ports of a fixed galaxy's room, by port id, under "GalaxyPort"; the generic
// trigger (made after the build) and the overlap rule.

#include <cstdint>
#include <vector>

#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GalaxyTriggerManager.h"

namespace game {

class GalaxyPortManager : public GalaxyTriggerManager<std::int32_t, GalaxyPort, true> {
public:
    using GalaxyTriggerManager::GalaxyTriggerManager;

    void Init(const std::vector<pb::ProtoStarPortInfo>& list);
    // The new list in place of every port; the parent and the trigger stay.
    void Refresh(const std::vector<pb::ProtoStarPortInfo>& list);
};

}  // namespace game
