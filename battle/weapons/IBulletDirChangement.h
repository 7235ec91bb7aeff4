#pragma once

// How a bullet faces while it flies: asked once per step after the trajectory moved it.
// Implementers come from the class pools and hold their bullet between Init and Clear.
// The interface is not an IClear itself: every implementer lists IClear once, so a
// trajectory that is also its own direction rule stays one pooled object (return it
// through dynamic_cast<IClear*>).

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {

class BulletLogic;

class IBulletDirChangement {
public:
    virtual ~IBulletDirChangement() = default;
    virtual void Init(BulletLogic* bullet) = 0;
    virtual engine::Vector2 GetDir(int32_t deltaTime) = 0;
};

}  // namespace game
