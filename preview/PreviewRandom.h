#pragma once

// The preview's random numbers, drawn from the engine's general generator: the battle's
// own stream is never drawn outside a battle, so a preview never changes a battle's
// draws. The forms are those the battle's stream offers, with the same ranges and the same
// number of draws.

#include <cstdint>

namespace game::NerroBattle {

class PreviewRandom {
public:
    // A float in [0, 1]; one draw.
    static float Random01();
    // from + (to - from) x one draw.
    static float RandomRange(float from, float to);
    // An integer from `from` to `to`, both included: from = to gives `to` without a draw;
    // from > to logs an error and gives 0.
    static int32_t RandomRange(int32_t from, int32_t to);
};

}  // namespace game::NerroBattle
