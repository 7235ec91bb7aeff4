/*
 * Holds a circle with its squared radius computed in advance, so distance tests can compare
 * squares without taking a root.
 */
#pragma once

#include "battle/core/AABB.h"
#include "platform/engine/math/Vector2.h"

namespace game {

struct Circle {
    engine::Vector2 Center;
    float Radius = 0.0f;
    float RadiusSquare = 0.0f;

    Circle() = default;
    // A radius of 3 stores 9; assigning Radius afterwards does not update RadiusSquare.
    Circle(engine::Vector2 center, float radius) : Center(center), Radius(radius), RadiusSquare(radius * radius) {}

    AABB GetAABB() const { return {Center.x - Radius, Center.y - Radius, Center.x + Radius, Center.y + Radius}; }
};

}  // namespace game
