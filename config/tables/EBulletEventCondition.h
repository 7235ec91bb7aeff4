#pragma once

#include <cstdint>

namespace game {

// When a bullet event fires; Endless ends the range of conditions.
enum class EBulletEventCondition : int32_t {
    None = 0,
    Hit = 1,
    Kill = 2,
    HpZero = 3,
    TimeOut = 4,
    IntervalTime = 5,
    Delay = 6,
    Endless = 7,
};

}  // namespace game
