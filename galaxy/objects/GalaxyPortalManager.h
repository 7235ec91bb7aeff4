#pragma once

// The gates of the room's galaxy, by door Index, under "GalaxyPortal": the 1 s tick
// that gives the notice to a gate within 25 units (posting GalaxyProtalShow with its
// door) and takes it back beyond 30 (GalaxyProtalHide), and the gates' protect
// distance.

#include <cstdint>

#include "galaxy/objects/GalaxyBaseManager.h"
#include "galaxy/objects/GalaxyPortal.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class GalaxyPortalManager : public GalaxyBaseManager<std::int32_t, GalaxyPortal> {
public:
    using GalaxyBaseManager::GalaxyBaseManager;

    void Init();
    void Update() override;
    void Tick();
    GalaxyPortal* Check(const IGalaxyMapShip* ship) const;
    // False when `pos` lies within 25 units of some gate.
    bool CheckAllOutOfProtectDistance(engine::Vector2 pos) const;
    void ClearMark();
    void Clear() override;
    void Pause() override;

    float time = 0.0f;

private:
    GalaxyPortal* Near(engine::Vector2 pos) const;
};

}  // namespace game
