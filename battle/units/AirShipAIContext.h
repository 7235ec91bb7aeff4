#pragma once

// What the states of one ship's AI share: the current target's serial, the ship last
// found touching this one and the circling sense its bounce suggested. Pooled; the ship's
// AI manager owns it.

#include <cstdint>

#include "core/boot/IClear.h"

namespace game {

class AirShipBase;

class AirShipAIContext : public IClear {
public:
    void Clear() override;

    // The target is the fighter the registry holds under this serial; 0 for none.
    uint32_t TargetSrl = 0;
    // Valid in the step it was found.
    AirShipBase* CollideAirShip = nullptr;
    float RotateClockByCollide = 0.0f;
};

}  // namespace game
