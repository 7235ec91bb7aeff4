#pragma once

#include "platform/engine/math/Vector2.h"

namespace game {

// A ray on the battle plane. Dir need not be a unit vector; the contact tests treat the
// ray as unbounded, and callers that need a bounded ray compare distances with Length.
struct Ray {
    engine::Vector2 StartPos;
    engine::Vector2 Dir;
    float Length = 0.0f;

    Ray() = default;
    Ray(engine::Vector2 startPos, engine::Vector2 dir, float length) : StartPos(startPos), Dir(dir), Length(length) {}
};

}  // namespace game
