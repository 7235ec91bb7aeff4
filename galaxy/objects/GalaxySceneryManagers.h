#pragma once

// The scenery managers: statics by id under "GalaxyStatic" (from the room galaxy's list
// of static ids), nebulas by id under "GalaxyNebula" and rock belts by id under
// "GalaxyRockbelt" (from the room's records). Nothing ticks.

#include <cstdint>
#include <vector>

#include "galaxy/objects/GalaxyBaseManager.h"
#include "galaxy/objects/GalaxyScenery.h"

namespace game {

class GalaxyStaticManager : public GalaxyBaseManager<std::int32_t, GalaxyStatic> {
public:
    using GalaxyBaseManager::GalaxyBaseManager;
    // Ids without a design row are skipped.
    void Init(const std::vector<std::int32_t>& staticIds);
    void Update() override;
};

class GalaxyNebulaManager : public GalaxyBaseManager<std::int32_t, GalaxyNebula> {
public:
    using GalaxyBaseManager::GalaxyBaseManager;
    void Init(const std::vector<pb::ProtoNebulaInfo>& list);
};

class GalaxyRockbeltManager : public GalaxyBaseManager<std::int32_t, GalaxyRockbelt> {
public:
    using GalaxyBaseManager::GalaxyBaseManager;
    void Init(const std::vector<pb::ProtoRockBeltInfo>& list);
};

}  // namespace game
