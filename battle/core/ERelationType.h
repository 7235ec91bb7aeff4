#pragma once

#include <cstdint>

namespace game {

// Whom a skill or an AI state looks for, seen from its owner's side.
enum class ERelationType : int32_t { None = 0, Enemy = 1, Friend = 2, Self = 3 };

}  // namespace game
