#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The vector turned counter-clockwise by the angle in degrees, in float with the
// trigonometry through double: (x cos a - y sin a, x sin a + y cos a).
inline engine::Vector2 RotateByDegrees(engine::Vector2 v, float degrees) {
    const float radians = degrees * 0.017453292f;
    const float cos = engine::Mathf::Cos(radians);
    const float sin = engine::Mathf::Sin(radians);
    return engine::Vector2(v.x * cos - v.y * sin, v.x * sin + v.y * cos);
}

// An offset in a ship's frame (x to its right, y along its facing) turned onto the ship:
// the shortest-arc rotation carrying the up vector onto `shipDir`, applied to the offset.
inline engine::Vector2 RotateFromUp(engine::Vector2 shipDir, engine::Vector2 offset) {
    const engine::Quaternion onShip =
        engine::Quaternion::FromToRotation(engine::Vector3::up(), engine::Vector3{shipDir.x, shipDir.y, 0});
    const engine::Vector3 placed = onShip * engine::Vector3{offset.x, offset.y, 0};
    return {placed.x, placed.y};
}

}  // namespace game

namespace game {

// The unit vector from `from` to `to`; zero when they are at most 0.00001 apart.
inline engine::Vector2 DirectionTo(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 delta = to - from;
    const float distance = delta.magnitude();
    return distance > 0.00001f ? delta / distance : engine::Vector2::zero();
}

}  // namespace game
