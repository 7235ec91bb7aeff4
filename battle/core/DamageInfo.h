#pragma once

#include <cstdint>

namespace game {

// One hit: what it takes from the shield and from the hit points.
struct DamageInfo {
    int32_t ShieldDamage = 0;
    int32_t HpDamage = 0;
};

}  // namespace game
