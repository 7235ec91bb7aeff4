#pragma once

// Method numbers of the patch hooks of the steps the bodiless fighters share
// (docs/hotfix.md): 1103400-1103449, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class BodilessFighterSteps : std::int32_t {
    RidesOnShip = 1103401,
    FollowedShipLeft,
    UseCoolSkill,
};

}  // namespace game::methods
