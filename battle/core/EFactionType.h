#pragma once

#include <cstdint>

namespace game {

// The side of a fighter. The local player's side is always Defense.
enum class EFactionType : int32_t {
    None = 0,
    Attacker = 1,
    Defense = 2,
    Self = 3,
};

}  // namespace game
