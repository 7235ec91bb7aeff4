#pragma once

#include <cstdint>

namespace game {

// The kinds of summons; only gravity summons exist as fighters.
enum class ESummonsType : int32_t { None = 0, Gravity = 1 };

}  // namespace game
