#pragma once

#include "platform/engine/math/Vector2.h"

namespace game {

// A circular sector with its apex at Pos: from LeftDir (Dir turned counter-clockwise by
// the left angle) to RightDir (Dir turned clockwise by the right angle). The bisector
// is not normalised; it points into the sector also when the sector is wider than 180
// degrees.
struct Sector {
    engine::Vector2 Pos;
    engine::Vector2 Dir;
    float Radius = 0.0f;
    engine::Vector2 AngleBisectorVector;
    engine::Vector2 LeftDir;
    engine::Vector2 RightDir;

    Sector() = default;
    // Angles in degrees.
    Sector(engine::Vector2 pos, engine::Vector2 dir, float radius, float leftAngle, float rightAngle);
};

}  // namespace game
