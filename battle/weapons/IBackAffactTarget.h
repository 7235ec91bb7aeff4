#pragma once

// A fighter that a push-back buff moves (air ships, planes, monsters): it goes to the new
// position and keeps its facing, each kind through its own move.

#include "platform/engine/math/Vector2.h"

namespace game {

class IBackAffactTarget {
public:
    virtual ~IBackAffactTarget() = default;
    virtual void MoveByBackAffact(engine::Vector2 pos) = 0;
};

}  // namespace game
