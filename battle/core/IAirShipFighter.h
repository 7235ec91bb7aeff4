#pragma once

// What the fighter registry reads of an air ship (mother ship or sub-ship) beyond the
// fighter contract: its role in the fleet and the numbers of its ship data. The ship
// classes implement it; a fighter of kind AirShip that does not is skipped by every
// query that needs these values.

#include <cstdint>

#include "battle/core/IFighter.h"

namespace game {

class IAirShipFighter : public IFighter {
public:
    // The player's main ship.
    virtual bool IsMainShip() const = 0;
    // The ship's design row marks it as a supply ship.
    virtual bool IsSupplyShipType() const = 0;
    // From the ship's data: owner, formation slot and the normal-attack switch.
    virtual int64_t PlayerId() const = 0;
    virtual int32_t PosIndex() const = 0;
    virtual bool nomalAttack() const = 0;
    virtual int32_t HP() const = 0;
    virtual int32_t MaxHp() const = 0;
    // Sets the ship's AI running.
    virtual void StartAI() = 0;
    // Whether the on-screen joystick steers the ship; a resumed battle starts unsteered.
    virtual void SetJoystickAIStateIsOn(bool isOn) = 0;
};

}  // namespace game
