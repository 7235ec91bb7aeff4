/*
 * Numbers the three skill kinds from 1, None being 0.
 */
#pragma once

#include <cstdint>

namespace game {

enum class ESkillType : int32_t { None = 0, ActiveSkill = 1, BulletSkill = 2, PassiveSkill = 3 };

}  // namespace game
