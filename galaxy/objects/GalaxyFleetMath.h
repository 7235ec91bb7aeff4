#pragma once

// The plane geometry of the galaxy's fleets: headings are measured from +y, degrees
// counter-clockwise positive.

#include <cmath>

#include "platform/engine/math/Vector2.h"
#include "protocol/messages/common.pb.h"

namespace game::fleetmath {

// The unit vector of `v`, or (0, 0) when it is at most 0.00001 long.
inline engine::Vector2 Unit(engine::Vector2 v) {
    const float length = v.magnitude();
    return length > 0.00001f ? engine::Vector2(v.x / length, v.y / length) : engine::Vector2::zero();
}

// The signed angle from +y to `v`; 0 for a zero vector.
inline float AngleFromUp(engine::Vector2 v) { return engine::Vector2::SignedAngle(engine::Vector2::up(), v); }

// `v` turned by `degrees` about the z axis.
inline engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A record's position or direction; (0, 0) when it is missing.
inline engine::Vector2 ToVector(const pb::Pos* p) {
    return p != nullptr ? engine::Vector2(p->x(), p->y()) : engine::Vector2::zero();
}
inline engine::Vector2 ToVector(const pb::Dir* d) {
    return d != nullptr ? engine::Vector2(d->x(), d->y()) : engine::Vector2::zero();
}

}  // namespace game::fleetmath
