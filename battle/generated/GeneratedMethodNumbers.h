#pragma once

// Method numbers of the patch hooks in battle/generated (docs/hotfix.md): a block of 100
// per class, appended, never reused. The dictionaries' lookups are constant queries and
// carry none.

#include <cstdint>

namespace game::methods {

enum class GenCodeSkillModFuncs : std::int32_t {
    ReviseSkill = 800001,
    ReviseBullet,
};

enum class GenCodeBuffFuncs : std::int32_t {
    Run = 800101,
};

enum class GenCodeCardFuncs : std::int32_t {
    Run = 800201,
};

}  // namespace game::methods
