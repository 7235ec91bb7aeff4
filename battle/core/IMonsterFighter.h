#pragma once

#include <cstdint>

#include "battle/core/IFighter.h"

namespace game {

// What the fighter registry reads of a monster beyond the fighter contract.
class IMonsterFighter : public IFighter {
public:
    // The wave round the monster was born in.
    virtual int32_t BronRoundId() const = 0;
};

}  // namespace game
