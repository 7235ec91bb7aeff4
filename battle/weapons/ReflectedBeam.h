#pragma once

// The reflecting laser's beam, traced the same way by the battle's laser and the skill
// preview's: plain functions, which the lasers' hooked methods call.

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace game {

class RectListShape_FanSheJiGuang;
class ShapeBase;

namespace movement {

// The bullet's shape as the reflecting laser's; null, with the error logged, for any
// other shape.
RectListShape_FanSheJiGuang* ReflectingLaserShape(ShapeBase* shape);

// The beam's points from start along dir, length long, mirrored off the colliders of the
// "Shield" layer up to four times (a shield the segment starts in or on is passed over);
// the fifth segment runs straight through. residualLength is left at what the last
// segment had.
std::vector<engine::Vector2> ReflectedBeam(engine::Vector2 start, engine::Vector2 dir, float length,
                                           float& residualLength);

}  // namespace movement
}  // namespace game
