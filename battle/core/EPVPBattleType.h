#pragma once

#include <cstdint>

namespace game {

// The kind of a ship-against-ship battle: the arena, or a duel (friend and galaxy fights).
enum class EPVPBattleType : int32_t { None = 0, PVP = 2, Friend = 3 };

}  // namespace game
