#pragma once

// The colour of a hit flash: white moving toward the flash colour, or the flash colour
// moving back to white, by a progress clamped to 0..1, channel by channel.

#include "battle/core/BattleConst.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"

namespace game {

inline engine::Color HitFlashColor(bool towardRed, float progress) {
    const float q = engine::Mathf::Clamp01(progress);
    const engine::Color white = engine::Color::white();
    const engine::Color flash = BattleConst::HIT_FLICKER_COLOR;
    const engine::Color from = towardRed ? white : flash;
    const engine::Color to = towardRed ? flash : white;
    return {from.r + (to.r - from.r) * q, from.g + (to.g - from.g) * q, from.b + (to.b - from.b) * q,
            from.a + (to.a - from.a) * q};
}

}  // namespace game
