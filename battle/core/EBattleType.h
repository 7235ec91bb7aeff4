/*
 * Tells the battle kinds apart by number, None being 0.
 */
#pragma once

#include <cstdint>

namespace game {

enum class EBattleType : int32_t { None = 0, PVE = 1, PVP = 2, Freedom = 3 };

}  // namespace game
