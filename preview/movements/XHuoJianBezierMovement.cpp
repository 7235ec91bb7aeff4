/*
 * Sets up two kinds of curved rocket and leaves their phase logic to BezierRocketSteps, which
 * works directly on the fields of the object it is given. Both Init methods first call InitCurve,
 * then work out the side to which the curve bows, and then enter the Bezier phase. GetPos and
 * GetDir share one clock and one state, so calling either an extra time changes the flight. The
 * child rocket reuses the base steps and differs through its own Init and the virtual ChangeState
 * and BezierFacing.
 */
#include "preview/movements/XHuoJianBezierMovement.h"

#include "battle/core/EFighterType.h"
#include "battle/weapons/BezierRocketSteps.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {

using Method = methods::XHuoJianBezierMovement;
using ChildMethod = methods::XChildHuoJianBezierMovement;

}  // namespace

// Leaves m_Sign and the state to the caller, because the two rockets find their side differently.
// It must run first: the child's sign reads m_AimStartDir, and entering a phase needs the bullet
// and the times set here.
void XHuoJianBezierMovement::InitCurve(const BulletMovementData& moveData, XBulletLogic* bullet, float speed,
                                       engine::Vector2 target) {
    HOTFIX_HOOK(Method::InitCurve, void, this, const_cast<BulletMovementData*>(&moveData), bullet, speed, target);
    m_Bullet = bullet;
    const engine::Vector2 p = bullet->Pos();
    m_BulletInitPos = p;
    m_TargetPos = target;
    m_AimStartDir = (m_TargetPos - p).normalized();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_MoveSpeed = speed;
    // The time is based on the straight distance from start to target, not on the length of the
    // bowed curve.
    m_BezierTotalTime = movement::CurveTime((m_TargetPos - p).magnitude(), m_MoveSpeed);
    m_CurTime = 0;
    // Replaces the value left from an earlier flight, which Clear does not reset, so the rocket
    // has a valid speed before its first curve step.
    m_NoTargetSpeed = speed;
    // Holding the shared pointer keeps the parameter list alive until Clear releases it.
    m_BezierCurveParams = moveData.BezierCurveParams;
}

void XHuoJianBezierMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    InitCurve(moveData, bullet, moveData.BulletMoveSpeed, ShowSkillBattle::kHuoJianBezierTargetPos);
    const engine::Vector2 p = bullet->Pos();
    XSkillCaster* caster = bullet->Caster();
    const engine::Vector2 c = caster != nullptr ? caster->GetPos() : p;
    const engine::Vector2 f = caster != nullptr ? caster->GetDir() : engine::Vector2::up();
    // The sign of a cross product tells on which side of the caster's facing the rocket starts.
    // With f = (0, 1), an offset of (1, 0) gives 1 and so +1, while (-1, 0) gives -1. A rocket
    // exactly on the facing line gives 0 and counts as +1, as does one without a caster, since c
    // is then p.
    m_Sign = (p.x - c.x) * f.y - (p.y - c.y) * f.x < 0.0f ? -1.0f : 1.0f;
    ChangeState(EState::Bezier);
}

void XHuoJianBezierMovement::Init(XBulletLogic* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

engine::Vector2 XHuoJianBezierMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    // The target is a fixed point here, so the optional handed over is never empty.
    return movement::BezierRocketSteps::Pos(*this, pos, deltaTime,
                                            [this] { return std::optional<engine::Vector2>(m_TargetPos); });
}

engine::Vector2 XHuoJianBezierMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    return movement::BezierRocketSteps::Dir(*this, deltaTime, [this] { return m_TargetPos; });
}

void XHuoJianBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    movement::BezierRocketSteps::Enter(*this, state);
}

void XHuoJianBezierMovement::GetBezierPositions(engine::Vector2 target, engine::Vector2& p0, engine::Vector2& p1,
                                                engine::Vector2& p2, engine::Vector2& p3) {
    HOTFIX_HOOK(Method::GetBezierPositions, void, this, target);
    const engine::Vector2 f = BezierFacing();
    const float k[4] = {CurveParam(0), CurveParam(1), CurveParam(2), CurveParam(3)};
    // The curve starts at the stored start point, but its size follows the bullet's current
    // distance to the target, so the inner control points draw in as the rocket closes. With k0 =
    // 0.5 the sideways offset is 5 at distance 10 and 2 at distance 4.
    movement::BezierControlPoints(m_BulletInitPos, f, m_Sign, k, (m_Bullet->Pos() - target).magnitude(), target, p0, p1,
                                  p2, p3);
}

engine::Vector2 XHuoJianBezierMovement::BezierFacing() {
    HOTFIX_HOOK(Method::BezierFacing, engine::Vector2, this);
    XSkillCaster* caster = m_Bullet->Caster();
    return caster != nullptr ? caster->GetDir() : engine::Vector2::up();
}

float XHuoJianBezierMovement::CurveParam(std::size_t index) {
    HOTFIX_HOOK(Method::CurveParam, float, this, static_cast<int32_t>(index));
    // A null list or one that is too short yields 0, so a record may omit trailing values.
    return m_BezierCurveParams && index < m_BezierCurveParams->size() ? (*m_BezierCurveParams)[index] : 0.0f;
}

void XHuoJianBezierMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Bullet = nullptr;
    m_BezierTotalTime = 0;
    m_CurTime = 0;
    m_AimStartDir = engine::Vector2::zero();
    m_AimEndDir = engine::Vector2::zero();
    m_BulletInitPos = engine::Vector2::zero();
    m_MoveSpeed = 0.0f;
    m_Sign = 1.0f;
    m_BezierCurveParams.reset();
    m_TargetPos = engine::Vector2::zero();
    m_State = EState::None;
    m_AimTotalTime = 0;
    m_AngleSpeed = 0.0f;
}

void XChildHuoJianBezierMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(ChildMethod::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    InitCurve(moveData, bullet, DrawMoveSpeed(moveData), ShowSkillBattle::kTargetPos);
    const engine::Vector2 v = bullet->Dir();
    const engine::Vector2 a = m_AimStartDir;
    // Here the side comes from the start direction against the line to the target. With a = (0,
    // 1), v = (1, 0) gives +1 and v = (-1, 0) gives -1; pointing straight at the target or
    // straight away from it gives 0 and so +1.
    m_Sign = v.x * a.y - v.y * a.x < 0.0f ? -1.0f : 1.0f;
    ChangeState(EState::Bezier);
}

void XChildHuoJianBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(ChildMethod::ChangeState, void, this, state);
    // Equal start and end directions with no turning time leave nothing to turn. They are set
    // before the base call, which passes this object on to the shared steps.
    if (state == EState::FixedDir) {
        m_AimStartDir = m_Bullet->Dir();
        m_AimEndDir = m_AimStartDir;
        m_AimTotalTime = 0;
        m_CurTime = 0;
    }
    XHuoJianBezierMovement::ChangeState(state);
}

engine::Vector2 XChildHuoJianBezierMovement::BezierFacing() {
    HOTFIX_HOOK(ChildMethod::BezierFacing, engine::Vector2, this);
    XSkillCaster* caster = m_Bullet->Caster();
    // Other casters, and a missing one, fall through to the base method, which answers with the
    // caster's facing or with up.
    if (caster != nullptr && caster->FighterType() == EFighterType::Cannon) return caster->GetAirShipDir();
    return XHuoJianBezierMovement::BezierFacing();
}

}  // namespace game::NerroBattle
