/*
 * Derives a sector's two sides and its bisector from a facing and two angles.
 */
#include "battle/core/Sector.h"

#include "platform/engine/math/Quaternion.h"

namespace game {

namespace {

engine::Vector2 TurnCounterClockwise(engine::Vector2 v, float degrees) {
    return engine::Quaternion::Euler(0.0f, 0.0f, degrees) * engine::Vector3(v.x, v.y, 0.0f);
}

}  // namespace

Sector::Sector(engine::Vector2 pos, engine::Vector2 dir, float radius, float leftAngle, float rightAngle)
    : Pos(pos),
      Dir(dir),
      Radius(radius),
      LeftDir(TurnCounterClockwise(dir, leftAngle)),
      RightDir(TurnCounterClockwise(dir, -rightAngle)) {
    // The sum points into the narrower opening between the sides. For facing (0, 1) and 120
    // degrees each way it is (0, -1), so the wider sector needs it negated.
    AngleBisectorVector = LeftDir + RightDir;
    if (leftAngle + rightAngle > 180.0f) {
        AngleBisectorVector = -AngleBisectorVector;
    }
}

}  // namespace game
