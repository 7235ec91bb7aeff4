#pragma once

// How a bullet faces while it flies: asked once per step, after the trajectory moved
// it. Implementers are pooled and list IClear themselves (the kinds that are both a
// trajectory and a direction rule must have exactly one IClear base for the pools).
// They hold their bullet between Init and Clear.

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {

class IMovingBullet;

class IBulletDirChangement {
public:
    virtual void Init(IMovingBullet* bullet) = 0;
    virtual engine::Vector2 GetDir(int32_t deltaTime) = 0;

protected:
    ~IBulletDirChangement() = default;
};

}  // namespace game
