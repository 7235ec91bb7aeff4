#pragma once

#include <cstdint>

namespace game {

// Why a bullet stopped existing.
enum class EBulletDisappearReason : int32_t {
    None = 0,
    HpZero = 1,
    NoTarget = 2,
    AcrossCountZero = 3,
    TimeOut = 4,
    CasterDead = 5,
};

}  // namespace game
