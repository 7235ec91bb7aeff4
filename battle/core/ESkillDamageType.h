#pragma once

#include <cstdint>

namespace game {

// The damage kinds. Per-kind attribute arrays hold DAMGETYPE_COUNT entries, kind k at index k - 1.
enum class ESkillDamageType : int32_t {
    None = 0,
    ShiDan = 1,   // shells
    JiGuang = 2,  // laser
    BaoZha = 3,   // explosive
    SuanShi = 4,  // acid
};

inline constexpr int32_t DAMGETYPE_COUNT = 4;

}  // namespace game
