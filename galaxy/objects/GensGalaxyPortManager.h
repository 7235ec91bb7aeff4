#pragma once

// The union ports of a room, by serial, under "GensGalaxyPort"; the generic trigger
// (made after the build) and the overlap rule. The galaxy mode changes them one port at
// a time: placement replies and change codes, challenge results.

#include <cstdint>
#include <vector>

#include "galaxy/objects/GalaxyTriggerManager.h"
#include "galaxy/objects/GensGalaxyPort.h"

namespace game {

class GensGalaxyPortManager : public GalaxyTriggerManager<std::int64_t, GensGalaxyPort, true> {
public:
    using GalaxyTriggerManager::GalaxyTriggerManager;

    void Init(const std::vector<pb::ProtoStarPortGensInfo>& list);
    void Refresh(const std::vector<pb::ProtoStarPortGensInfo>& list);
    // A serial already on the map is ignored.
    void CreateNewGensPort(const pb::ProtoStarPortGensInfo& data);
    // Takes the serial's port off the map; nothing for a serial not on it.
    void DestroyGensPort(std::int64_t srlId);
    // The port's new record; a rebuilt port is placed again.
    void UpdateGensPort(const pb::ProtoStarPortGensInfo& data);
};

}  // namespace game
