#pragma once

#include <cstdint>

namespace game {

// One player's fight statistics, as the fighter registry fills them when it spawns that
// player's ships: the entry of a ship, then its hit points and shield.
class IAirShipFightRecorder {
public:
    virtual ~IAirShipFightRecorder() = default;

    // Makes the ship's entry unless the serial already has one.
    virtual void SetAirShip(uint32_t srl, int32_t configId, int32_t shipId, bool subShip) = 0;
    virtual void UpdateAirShipHp(uint32_t srl, int32_t value) = 0;
    virtual void UpdateAirShipMaxHp(uint32_t srl, int32_t value) = 0;
    virtual void UpdateAirShipShield(uint32_t srl, int32_t value) = 0;
    virtual void UpdateAirShipMaxShield(uint32_t srl, int32_t value) = 0;
};

}  // namespace game
