/*
 * Puts the shared AI context back to its initial values: no target, no colliding ship, no circling
 * sense.
 */
#include "battle/units/AirShipAIContext.h"

#include "battle/units/UnitsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void AirShipAIContext::Clear() {
    HOTFIX_HOOK(methods::AirShipAIContext::Clear, void, this);
    TargetSrl = 0;
    CollideAirShip = nullptr;
    RotateClockByCollide = 0.0f;
}

}  // namespace game
