#pragma once

// A trajectory: where its bullet is after each logic step. Every kind is pooled and
// also an IClear (listed by the kind itself, so that the kinds that are their own
// direction rule still have exactly one IClear base for the pools).

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {

class BulletMovementData;
class IMovingBullet;

class IBulletMovement {
public:
    virtual void Init(const BulletMovementData& moveData, IMovingBullet* bullet) = 0;
    // The bullet's new position after deltaTime ms (0 for the spawn step's first call).
    virtual engine::Vector2 GetPos(int32_t deltaTime) = 0;

protected:
    ~IBulletMovement() = default;
};

}  // namespace game
