#pragma once

// A preview bullet's trajectory: where the bullet is after each logic step. Every kind is
// pooled and also an IClear (listed by the kind itself, so that the kinds that are their
// own direction rule have exactly one IClear base for the pools). The holder
// (BulletMovement) makes one by the trajectory record's route type.

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {
class BulletMovementData;
}

namespace game::NerroBattle {

class XBulletLogic;

class IXBulletMovement {
public:
    virtual void Init(const BulletMovementData& moveData, XBulletLogic* bullet) = 0;
    // Advances by deltaTime ms (0 for the call at the bullet's creation) and returns the
    // bullet's new position.
    virtual engine::Vector2 GetPos(int32_t deltaTime) = 0;

protected:
    ~IXBulletMovement() = default;
};

// A preview bullet's facing after each step, read right after its position of the same
// step. The self-steering movements implement it too; the holder does not Init those.
class IXBulletDirChangement {
public:
    virtual void Init(XBulletLogic* bullet) = 0;
    virtual engine::Vector2 GetDir(int32_t deltaTime) = 0;

protected:
    ~IXBulletDirChangement() = default;
};

}  // namespace game::NerroBattle
