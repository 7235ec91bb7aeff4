#pragma once

#include <cstdint>

#include "battle/core/IFighter.h"

namespace game {

// What the fighter registry reads of a turret beyond the fighter contract, for the view.
class ICannonFighter : public IFighter {
public:
    // The model id of its turret data.
    virtual int32_t ModelID() const = 0;
    // The serial of the ship that carries it.
    virtual uint32_t AirShipSrl() const = 0;
    // The player whose ship carries it, for the damage statistics.
    virtual int64_t PlayerId() const = 0;
};

}  // namespace game
