#pragma once

// The pieces of vector maths that the trajectories share, in single precision in the
// order the trajectories write them. Plain helpers, not methods of a battle class.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class BulletMovementData;
class IFighter;
class IMovingBullet;
class SkillAttrData;

namespace movement {

// Turned counter-clockwise about the axis perpendicular to the map (the engine's
// rotation about z, computed in double and rounded once).
inline engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
    const engine::Vector3 turned = engine::Quaternion::Euler(0.0f, 0.0f, degrees) * engine::Vector3(v.x, v.y, 0.0f);
    return {turned.x, turned.y};
}

// Degrees between the two, 0 when either is (nearly) zero; the arc cosine in double.
inline float UnsignedAngle(engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Angle(a, b); }

// The unsigned angle, negative when b lies clockwise of a.
inline float SignedAngle(engine::Vector2 a, engine::Vector2 b) {
    const float angle = UnsignedAngle(a, b);
    return a.x * b.y - b.x * a.y >= 0.0f ? angle : -angle;
}

// The squared difference below 1e-10 that counts two positions as one.
inline bool SamePos(engine::Vector2 a, engine::Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

// The direction of travel of anything with Pos() and Dir() (the battle's and the
// preview's bullets): from lastPos to its position, or its facing when it has not moved
// (SamePos). Moves lastPos along.
template <class Bullet>
engine::Vector2 TravelDirection(const Bullet& bullet, engine::Vector2& lastPos) {
    const engine::Vector2 pos = bullet.Pos();
    if (SamePos(lastPos, pos)) return bullet.Dir();
    const engine::Vector2 dir = (pos - lastPos).normalized();
    lastPos = pos;
    return dir;
}

// Pos + ((dir x speed) x dt) x 0.001.
inline engine::Vector2 Advance(engine::Vector2 pos, engine::Vector2 dir, float speed, int32_t deltaTime) {
    return pos + ((dir * speed) * static_cast<float>(deltaTime)) * 0.001f;
}

// Pos + ((dir x speed) x 0.001) x dt: the same move scaled to ms before the step time.
inline engine::Vector2 AdvanceInMs(engine::Vector2 pos, engine::Vector2 dir, float speed, int32_t deltaTime) {
    return pos + ((dir * speed) * 0.001f) * static_cast<float>(deltaTime);
}

// The cubic Bezier curve through p0..p3 at t, and its tangent there (not normalised), in
// the float order the rockets' steps are written in.
inline engine::Vector2 CubicBezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                        float t) {
    const float u = 1.0f - t;
    return p0 * (u * (u * u)) + p1 * (u * ((t * 3.0f) * u)) + p2 * (u * (t * (t * 3.0f))) + p3 * (t * (t * t));
}
inline engine::Vector2 CubicBezierTangent(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                          engine::Vector2 p3, float t) {
    const float u = 1.0f - t;
    return (p1 * (u * (1.0f - t * 3.0f)) - p0 * (u * u) + p2 * (t * (2.0f - t * 3.0f)) + p3 * (t * t)) * 3.0f;
}

// The Bezier rockets' pieces, shared by the battle's and the preview's rockets (plain
// functions: the rockets' hooked methods call them).
// The four control points from start toward target: the inner two bulge by k0 and k2
// times dist to the side (right of facing, by sign) and by k1 and k3 times dist ahead.
void BezierControlPoints(engine::Vector2 start, engine::Vector2 facing, float sign, const float (&k)[4], float dist,
                         engine::Vector2 target, engine::Vector2& p0, engine::Vector2& p1, engine::Vector2& p2,
                         engine::Vector2& p3);
// The ms a curve of that length takes at the speed, rounded up; a speed of 0 gives an
// infinite (or undefined) quotient: INT32_MIN, so the rocket is put onto its end at once.
int32_t CurveTime(float distance, float speed);
// Starts the aim turn after the curve: from the bullet's facing dir onto the direction
// from pos to targetPos, over the ms the angle takes at angleSpeed degrees per second
// (rounded up; 0 without an angle speed); the clock restarts.
void BeginAim(engine::Vector2 targetPos, engine::Vector2 pos, engine::Vector2 dir, float angleSpeed,
              engine::Vector2& from, engine::Vector2& to, int32_t& totalTime, int32_t& curTime);
// One step of the aim turn's facing: while the turn lasts, the clock advanced by
// deltaTime and the facing at its fraction (the up vector turned by the rotations that
// carry it onto from and onto to, interpolated component-wise the shorter way and
// normalised); false, nothing changed, once it is over.
bool AimStep(engine::Vector2 from, engine::Vector2 to, int32_t totalTime, int32_t& curTime, int32_t deltaTime,
             engine::Vector2& facing);
// The curve's point through p0..p3 at the clock's fraction, with lastSpeed set to the
// speed (per second) of the step of deltaTime ms from pos to it.
engine::Vector2 CurvePoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                           int32_t curTime, int32_t totalTime, engine::Vector2 pos, int32_t deltaTime,
                           float& lastSpeed);
// The curve's facing through p0..p3 at the clock's fraction.
engine::Vector2 CurveFacing(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                            int32_t curTime, int32_t totalTime);
// The speed of the straight flight after the curve: the last curve step's, the rocket's
// own while there was none.
inline float StraightSpeed(float lastCurveSpeed, float moveSpeed) {
    return lastCurveSpeed > 0.0f ? lastCurveSpeed : moveSpeed;
}

// The homing turn of one step: the bullet's direction turned toward the target by at
// most angleSpeed x dt / 1000 degrees, the whole remaining angle when it is smaller.
// Not normalised.
engine::Vector2 TurnToward(engine::Vector2 pos, engine::Vector2 dir, engine::Vector2 targetPos, float angleSpeed,
                           int32_t deltaTime);

// The bullet's local offset turned into the caster's cannon frame at its barrel; the
// bullet's own position when it has no caster record.
engine::Vector2 BarrelPoint(const IMovingBullet& bullet);

// The fighter registered under the serial in the current battle, or null.
IFighter* FindFighter(uint32_t srl);

// Whether the fighter object still is the one locked under the serial.
bool IsSameFighter(const IFighter* fighter, uint32_t srl);

// Whether the fighter object still is the one locked under the serial and exists.
bool IsLiveTarget(const IFighter* fighter, uint32_t srl);

// The direction of travel: from lastPos to the bullet, or the bullet's facing when it
// has not moved. Moves lastPos along.
engine::Vector2 DirectionOfTravel(const IMovingBullet& bullet, engine::Vector2& lastPos);

// The entries of the record's SpecialTrajectoryParam (none without a list).
const std::vector<float>& SpecialParams(const BulletMovementData& moveData);
// Entry `index` of SpecialTrajectoryParam; a list that is too short is logged once per
// call with the kind's name and the entry reads as 0.
float SpecialParam(const BulletMovementData& moveData, std::size_t index, const char* kind);
// The skill's first BulletOffsets entry; zero without one.
engine::Vector2 FirstBulletOffset(const SkillAttrData& skillAttrData);

// Re-files the bullet's hit shape in the grid of the current battle.
void RefreshGrid(const IMovingBullet& bullet);

}  // namespace movement
}  // namespace game
