#pragma once

#include "platform/engine/math/Color.h"

namespace game {

// The fixed colours of the battle view.
struct BattleConst {
    // The tint of a fighter's hit flash: (230, 57, 57) / 255.
    static constexpr engine::Color HIT_FLICKER_COLOR{230.0f / 255.0f, 57.0f / 255.0f, 57.0f / 255.0f, 1.0f};
    static constexpr engine::Color SHIELD_FRONT_COLOR{0.898f, 0.757f, 0.086f, 1.0f};
    static constexpr engine::Color HP_FRONT_COLOR{0.0078f, 0.9176f, 0.8824f, 1.0f};
    static constexpr engine::Color BAR_BACK_COLOR{0.114f, 0.09f, 0.016f, 1.0f};
};

}  // namespace game
