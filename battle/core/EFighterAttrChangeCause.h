#pragma once

#include <cstdint>

namespace game {

// Why a fighter's hit points or shield changed, for the view's numbers.
enum class EFighterAttrChangeCause : int32_t { Buff = 0, Other = 1 };

}  // namespace game
