#pragma once

#include <cstdint>

namespace game {

// Control flags that buffs raise on their fighter: stealthed (skipped by target queries
// and checkers), held still, immune to bullet damage, not colliding with other ships,
// silenced (casts no skill).
enum class ECtrlFlag : int32_t {
    None = 0,
    Stealth = 1,
    LimitMove = 2,
    ImmuneDamage = 3,
    ColliderDisapear = 4,
    Silence = 5,
};

}  // namespace game
