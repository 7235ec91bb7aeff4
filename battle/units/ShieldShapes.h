#pragma once

// The hit shape of an air ship or a monster under a buff shield: a circle of the shield's
// radius stands in for the body shape, with the fighter's shield collider on it, until the
// shield goes and the body shape returns. The fighter owns both shapes (pooled); these steps
// hand a shield circle back to its pool before it is replaced, never the body shape.

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {

class ShapeBase;
class ShieldCollider;

// A new circle of radius at centre facing dir takes the place of shape, and the collider
// stands there.
void PutShieldCircle(ShapeBase*& shape, ShapeBase* initShape, ShieldCollider& collider, uint32_t srl, float radius,
                     engine::Vector2 centre, engine::Vector2 dir);
// The body shape returns, posed at pos facing dir (when there is one), and the collider goes.
void RestoreBodyShape(ShapeBase*& shape, ShapeBase* initShape, ShieldCollider& collider, engine::Vector2 pos,
                      engine::Vector2 dir);

}  // namespace game
