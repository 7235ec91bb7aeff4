#pragma once

#include <cstdint>

namespace game {

// A treasure of a virtual player and the skill it gives.
struct Cosmictreasure {
    int32_t CosmictreasureID = 0;
    int32_t SkillID = 0;
};

}  // namespace game
