#pragma once

// What the battle tutorial's mecha buttons ask of a plane: its mecha id and its filling
// time, which a button sets to -1 to keep the mecha locked in cool-down and to the mecha
// row's time once the player picks it. The plane classes implement it beside IFighter.

#include <cstdint>

namespace game {

class IGuideMecha {
public:
    virtual ~IGuideMecha() = default;
    virtual int32_t MechaId() const = 0;
    virtual void SetFillingTime(int32_t fillingTime) = 0;
};

}  // namespace game
