#pragma once

#include <cstdint>

namespace game {

// The bar a change of a fighter's values concerns.
enum class EFighterAttrType : int32_t { None = 0, Hp = 1, Shield = 2 };

}  // namespace game
