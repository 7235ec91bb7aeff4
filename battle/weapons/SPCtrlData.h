#pragma once

#include <cstdint>

#include "core/boot/IClear.h"

namespace game {

// The gain parameters of a battle's skill points. The card modification record of a ship
// holds them, so that card functions can change them.
class SPCtrlData : public IClear {
public:
    // Points added at every round start.
    int32_t RoundSp = 0;
    // Bonus on the round points, in units of 1/10000 (10000 doubles them).
    int32_t SPEffeciency = 0;

    void Init();
    void Clear() override;
};

}  // namespace game
