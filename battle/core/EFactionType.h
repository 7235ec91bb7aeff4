#pragma once

#include <cstdint>

namespace game {

// A fighter's side. The local player's side is always Defense, the opponent Attacker.
enum class EFactionType : int32_t { None = 0, Attacker = 1, Defense = 2, Self = 3 };

}  // namespace game
