#pragma once

// What the preview's movements share beyond the battle's vector maths (MovementMath.h):
// the bullet's muzzle point, the speed drawn with its random offset from the preview's
// own generator, the facing by movement, the growth of a beam and its hand-over to the
// bullet's laser view.

#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace game {
class BulletMovementData;
}

namespace game::NerroBattle {

class XBulletLogic;

// b + o.x (d.y, -d.x) + o.y d: the bullet's local offset o in the cannon frame of its
// caster's current barrel position b and cannon direction d; the bullet's own position
// without a caster snapshot.
engine::Vector2 MuzzlePoint(XBulletLogic& bullet);
// The caster's current barrel position itself; the bullet's own position without a
// caster snapshot.
engine::Vector2 BarrelPos(XBulletLogic& bullet);
// The record's speed plus a + r |b - a| for its random offsets [a, b], r one draw of
// PreviewRandom (none without offsets): the form of BulletMovementData::GetMoveSpeed,
// which draws from the battle's stream.
float DrawMoveSpeed(const BulletMovementData& moveData);
// normalise(position - lastPos), moving lastPos to the position; the bullet's facing
// unchanged when it is within 1e-10 (squared) of lastPos.
engine::Vector2 FacingByMovement(const XBulletLogic& bullet, engine::Vector2& lastPos);
// curTime / totalTime clamped to [0, 1]; 0 when the quotient is undefined (0 / 0).
float GrownFraction(float curTime, float totalTime);
// Hands the beam to the laser view of the serial in the running preview, if it has one.
void PublishBeam(uint32_t srl, engine::Vector2 start, engine::Vector2 end);
void PublishBeam(uint32_t srl, const std::vector<engine::Vector2>& points);

}  // namespace game::NerroBattle
