#pragma once

#include <cstdint>

namespace game {

// How a ship picks its targets; the server's fleet records carry the same numbers.
enum class EShipTactics : int32_t { Free = 1, Master = 2, Supply = 3, Follow = 4 };

}  // namespace game
