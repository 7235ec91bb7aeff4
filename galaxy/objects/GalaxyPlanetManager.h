#pragma once

// The planets of a galaxy room, by serial, under "GalaxyPlanet": the 2 s tick that gives
// the planet notice to the planet whose reach (its radius + 15) holds the own ship and
// takes it back beyond 35 units, the planets' protect distance, and fresh planet records
// from the economy replies.

#include <cstdint>
#include <vector>

#include "galaxy/objects/GalaxyBaseManager.h"
#include "galaxy/objects/GalaxyPlanet.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class GalaxyPlanetManager : public GalaxyBaseManager<std::int64_t, GalaxyPlanet> {
public:
    using GalaxyBaseManager::GalaxyBaseManager;

    void Init(const std::vector<pb::ProtoPlanetInfo>& list);
    // The planet of `info.srlId` and the player state's current planet record take
    // `info`; nothing for a serial not on the map.
    void ResetPlanetData(const pb::ProtoPlanetInfo& info);
    void Update() override;
    void Tick();
    GalaxyPlanet* Check(const IGalaxyMapShip* ship) const;
    // False when `pos` lies within 25 units of some planet, whatever its radius.
    bool CheckAllOutOfProtectDistance(engine::Vector2 pos) const;
    void ClearMark();
    void Clear() override;

    float time = 0.0f;
    float interval = 2.0f;
};

}  // namespace game
