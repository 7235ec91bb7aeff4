#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/Cosmictreasure.h"
#include "battle/core/EFactionType.h"
#include "battle/core/SkillLevel.h"

namespace game {

// A bodiless skill caster of one side.
struct VirtualPlayerInfo {
    EFactionType FactionType = EFactionType::None;
    std::vector<Cosmictreasure> Cosmictreasures;
    std::vector<SkillLevel> Skills;
    int32_t Attack = 0;
};

}  // namespace game
