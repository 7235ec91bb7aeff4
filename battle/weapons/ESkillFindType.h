#pragma once

#include <cstdint>

namespace game {

// How a skill picks its target among the candidates in range.
enum class ESkillFindType : int32_t { Random = 0, MinDistance = 1, HasShieldMinDistance = 2 };

}  // namespace game
