/*
 * Pairs a skill id with a level, both starting at 0.
 */
#pragma once

#include <cstdint>

namespace game {

struct SkillLevel {
    int32_t SkillID = 0;
    int32_t Level = 0;
};

}  // namespace game
