#pragma once

// What a mother ship has and a sub-ship lacks. A mother ship class implements it beside
// IAirShipFighter, so "is a mother ship" is a cast to this interface.

#include <cstdint>
#include <vector>

namespace game {

class IMotherShip {
public:
    virtual ~IMotherShip() = default;
    // The serials of its sub-ships, in spawning order.
    virtual void SetSubShipSrls(const std::vector<uint32_t>& subShipSrlList) = 0;
    // A super weapon that it carries; a serial given twice is logged.
    virtual void RegisterSuperWeapon(uint32_t superWeaponSrl) = 0;
};

}  // namespace game
