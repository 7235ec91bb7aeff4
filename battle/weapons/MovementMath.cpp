/*
 * Supplies the steps that several bullet trajectories share: turning toward a target, following a
 * Bezier curve, looking up fighters and reading optional settings. Clocks, last positions and
 * speeds belong to the callers and are passed by reference, so no flight state is kept here.
 * Target checks build on each other, from FindFighter through IsSameFighter to IsLiveTarget, and
 * ask the current battle's registry each time. For the aim turn, BeginAim sets the values that
 * AimStep then consumes.
 */
#include "battle/weapons/MovementMath.h"

#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/SkillAttrData.h"
#include "battle/weapons/SkillCaster.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"

#include <fmt/format.h>

namespace game::movement {

namespace {

// May be null, which both callers check; the pointer is not kept between calls.
FighterLogicColletion* Registry() { return AirShipBattleMgr::Instance().GetFighterLogicCollection(); }

}  // namespace

// Turns by the fraction of the remaining angle that fits into the step. With 90 degrees left at
// 180 degrees per second the whole turn takes 500 ms, so a 50 ms step turns by 9 degrees; the sign
// makes it clockwise or counter-clockwise.
engine::Vector2 TurnToward(engine::Vector2 pos, engine::Vector2 dir, engine::Vector2 targetPos, float angleSpeed,
                           int32_t deltaTime) {
    HOTFIX_HOOK(methods::MovementMath::TurnToward, engine::Vector2, pos, dir, targetPos, angleSpeed, deltaTime);
    const engine::Vector2 toTarget = targetPos - pos;
    const float signedAngle = SignedAngle(dir, toTarget);
    // The ms the whole turn would take; an angle speed of 0 makes it infinite (no turn),
    // and a turn already made (0 / 0) counts as one step.
    float turnTime = (engine::Mathf::Abs(signedAngle) / angleSpeed) * 1000.0f;
    // The negated comparison also catches NaN, which a plain less-than test would let through.
    if (!(turnTime >= 0.01f)) turnTime = static_cast<float>(deltaTime);
    // The clamp prevents overshooting: 3 degrees left at 180 degrees per second need about 17 ms,
    // so a 50 ms step turns by exactly those 3.
    const float turn = signedAngle * engine::Mathf::Clamp(static_cast<float>(deltaTime) / turnTime, 0.0f, 1.0f);
    return Rotate(dir, turn);
}

void BezierControlPoints(engine::Vector2 start, engine::Vector2 facing, float sign, const float (&k)[4], float dist,
                         engine::Vector2 target, engine::Vector2& p0, engine::Vector2& p1, engine::Vector2& p2,
                         engine::Vector2& p3) {
    // The facing turned a quarter clockwise: (0, 1) gives (1, 0). With start (0, 0), dist 10, k0 =
    // 0.5 and k1 = 0.2, p1 is (5, 2), and a sign of -1 mirrors it to (-5, 2). A facing that is not
    // of unit length scales the bulge.
    const engine::Vector2 right(facing.y, -facing.x);
    p0 = start;
    p1 = start + ((right * (sign * k[0]) + facing * k[1]) * dist);
    p2 = start + ((right * (sign * k[2]) + facing * k[3]) * dist);
    p3 = target;
}

// 250 units at speed 600 take 416.7 ms, which becomes 417.
int32_t CurveTime(float distance, float speed) { return engine::Mathf::CeilToInt((distance / speed) * 1000.0f); }

void BeginAim(engine::Vector2 targetPos, engine::Vector2 pos, engine::Vector2 dir, float angleSpeed,
              engine::Vector2& from, engine::Vector2& to, int32_t& totalTime, int32_t& curTime) {
    to = (targetPos - pos).normalized();
    from = dir;
    // The angle is the same either way round, to the bit: the dot product and the product
    // of the squared lengths do not depend on the order.
    const float angle = UnsignedAngle(from, to);
    // 30 degrees at 90 degrees per second give 334 ms. A total of 0 makes AimStep report the turn
    // as over at once.
    totalTime = angleSpeed > 0.0f ? engine::Mathf::CeilToInt((angle / angleSpeed) * 1000.0f) : 0;
    curTime = 0;
}

bool AimStep(engine::Vector2 from, engine::Vector2 to, int32_t totalTime, int32_t& curTime, int32_t deltaTime,
             engine::Vector2& facing) {
    // Also keeps a totalTime of 0 away from the division below.
    if (curTime >= totalTime) return false;
    curTime = curTime + deltaTime;
    // The last step can pass the end: 330 + 20 ms of 334 gives about 1.05. The next call then
    // returns false.
    const float t = static_cast<float>(curTime) / static_cast<float>(totalTime);
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Quaternion fromRotation =
        engine::Quaternion::FromToRotation(up, engine::Vector3(from.x, from.y, 0.0f));
    const engine::Quaternion toRotation = engine::Quaternion::FromToRotation(up, engine::Vector3(to.x, to.y, 0.0f));
    const engine::Vector3 turned = engine::Quaternion::Lerp(fromRotation, toRotation, t) * up;
    facing = {turned.x, turned.y};
    return true;
}

// Does not advance the clock: the caller passes curTime already moved on for this step. Both
// totalTime and deltaTime must be nonzero, as they are divisors.
engine::Vector2 CurvePoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                           int32_t curTime, int32_t totalTime, engine::Vector2 pos, int32_t deltaTime,
                           float& lastSpeed) {
    const engine::Vector2 next =
        CubicBezierPoint(p0, p1, p2, p3, static_cast<float>(curTime) / static_cast<float>(totalTime));
    // Measured from the distance really covered, so 12 units in 20 ms give 600 per second.
    lastSpeed = ((next - pos).magnitude() / static_cast<float>(deltaTime)) * 1000.0f;
    return next;
}

// Uses the same fraction as CurvePoint, so for equal clock values the facing matches the point.
engine::Vector2 CurveFacing(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                            int32_t curTime, int32_t totalTime) {
    return CubicBezierTangent(p0, p1, p2, p3, static_cast<float>(curTime) / static_cast<float>(totalTime)).normalized();
}

engine::Vector2 BarrelPoint(const IMovingBullet& bullet) {
    HOTFIX_HOOK(methods::MovementMath::BarrelPoint, engine::Vector2, bullet);
    SkillCaster* caster = bullet.Caster();
    if (caster == nullptr) return bullet.Pos();
    const engine::Vector2 o = bullet.GetLocalOffset();
    const engine::Vector2 d = caster->GetCannonDir();
    const engine::Vector2 b = caster->GetBarrelPos();
    // The offset's y runs along the cannon and its x to the cannon's right. With the cannon at (1,
    // 0), offset (2, 5) and barrel (10, 10) the result is (15, 8); a cannon at (0, 1) leaves the
    // offset unturned.
    return {(o.x * d.y + o.y * d.x) + b.x, (o.y * d.y - o.x * d.x) + b.y};
}

// A missing registry and an unknown serial both give null, so callers cannot tell them apart.
IFighter* FindFighter(uint32_t srl) {
    HOTFIX_HOOK(methods::MovementMath::FindFighter, IFighter*, srl);
    FighterLogicColletion* registry = Registry();
    IFighter* fighter = nullptr;
    if (registry == nullptr || !registry->TryGetFighter(srl, fighter)) return nullptr;
    return fighter;
}

// Compares addresses only and does not dereference the fighter, so the pointer passed in may
// already be stale.
bool IsSameFighter(const IFighter* fighter, uint32_t srl) {
    HOTFIX_HOOK(methods::MovementMath::IsSameFighter, bool, fighter, srl);
    // Asked of the registry, not of the object: a fighter that left the battle is parked
    // in its class pool, which deletes it after a minute idle.
    return fighter != nullptr && srl != 0 && FindFighter(srl) == fighter;
}

bool IsLiveTarget(const IFighter* fighter, uint32_t srl) {
    HOTFIX_HOOK(methods::MovementMath::IsLiveTarget, bool, fighter, srl);
    // The order matters: IsExist is called on the object only after the registry has confirmed it.
    return IsSameFighter(fighter, srl) && fighter->IsExist();
}

// Movements too small to count leave lastPos in place, so slow creeping adds up until it gives a
// direction.
engine::Vector2 DirectionOfTravel(const IMovingBullet& bullet, engine::Vector2& lastPos) {
    HOTFIX_HOOK(methods::MovementMath::DirectionOfTravel, engine::Vector2, bullet, lastPos);
    return TravelDirection(bullet, lastPos);
}

const std::vector<float>& SpecialParams(const BulletMovementData& moveData) {
    // Static because a reference to it is returned; a local vector would be gone by then. With a
    // list, the reference is to the record's own data.
    static const std::vector<float> kNone;
    return moveData.SpecialTrajectoryParam ? *moveData.SpecialTrajectoryParam : kNone;
}

float SpecialParam(const BulletMovementData& moveData, std::size_t index, const char* kind) {
    HOTFIX_HOOK(methods::MovementMath::SpecialParam, float, moveData, index, kind);
    const std::vector<float>& params = SpecialParams(moveData);
    // With three entries, index 2 is the last one read; index 3 is logged and gives 0, the same
    // value as an entry of 0.
    if (index < params.size()) return params[index];
    Log::err(fmt::format("{0}: track {1} has {2} SpecialTrajectoryParam entries, entry {3} reads as 0", kind,
                         moveData.MoveID, params.size(), index));
    return 0.0f;
}

engine::Vector2 FirstBulletOffset(const SkillAttrData& skillAttrData) {
    HOTFIX_HOOK(methods::MovementMath::FirstBulletOffset, engine::Vector2, skillAttrData);
    const auto& offsets = skillAttrData.BulletOffsets;
    // The list is tested for presence first, then for being non-empty, before entry 0 is read.
    return offsets && offsets->Count() > 0 ? (*offsets)[0] : engine::Vector2::zero();
}

// Looks the bullet up by its own serial, so one that is not registered as a fighter is skipped
// silently.
void RefreshGrid(const IMovingBullet& bullet) {
    HOTFIX_HOOK(methods::MovementMath::RefreshGrid, void, bullet);
    FighterLogicColletion* registry = Registry();
    IFighter* self = nullptr;
    if (registry != nullptr && registry->TryGetFighter(bullet.Srl(), self)) registry->OnFighterMoveOrRotate(self);
}

}  // namespace game::movement
