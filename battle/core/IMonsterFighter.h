#pragma once

#include <cstdint>

#include "battle/core/IFighter.h"

namespace game {

// What the fighter registry reads of a monster beyond the fighter contract.
class IMonsterFighter : public IFighter {
public:
    // The wave round the monster was born in.
    virtual int32_t BronRoundId() const = 0;
    // Moves the monster (a gravity well's pull).
    virtual void SetPos(engine::Vector2 pos) = 0;
};

}  // namespace game
