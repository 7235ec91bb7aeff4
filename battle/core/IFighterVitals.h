#pragma once

// The hit points and shield of a fighter as the battle screens show them. The monsters
// implement it; the screens read a monster's numbers through it.

#include <cstdint>

namespace game {

class IFighterVitals {
public:
    virtual ~IFighterVitals() = default;
    virtual int32_t HP() const = 0;
    virtual int32_t MaxHp() const = 0;
    virtual int32_t Shield() const = 0;
    virtual int32_t MaxShield() const = 0;
};

}  // namespace game
