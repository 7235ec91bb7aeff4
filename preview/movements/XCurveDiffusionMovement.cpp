/*
 * Moves a bullet through a spiral, a pause and a final flight to a fixed target, one phase at a
 * time. Init reads the track's parameters and enters the spiral; from then on GetPos advances the
 * phase clock and calls ChangeState when a phase runs out. ChangeState prepares the direction or
 * wave that the new phase needs, and GetDir picks the facing from the same state. GetPos returns
 * the new position rather than moving the bullet itself, so the next step builds on whatever
 * position the bullet then reports.
 */
#include "preview/movements/XCurveDiffusionMovement.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/DiffusionPieces.h"
#include "battle/weapons/MovementMath.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using Method = methods::XCurveDiffusionMovement;
constexpr const char* kKind = "XCurveDiffusionMovement";
}  // namespace

void XCurveDiffusionMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    XSkillCaster* caster = bullet->Caster();
    // Sampled once here, so a cannon that turns during the spiral or the pause does not alter the
    // later choice between straight line and wave. Without a caster the bullet's own facing takes
    // its place.
    m_CannonDir = caster != nullptr ? caster->GetCannonDir() : bullet->Dir();
    m_BulletInitPos = bullet->Pos();
    m_BulletInitDir = bullet->Dir().normalized();
    m_MoveSpeed = DrawMoveSpeed(moveData);
    m_CurveRadius = movement::SpecialParam(moveData, 0, kKind);
    m_CurveRadiusTime = movement::SpecialParam(moveData, 1, kKind);
    m_CurveAngle = movement::SpecialParam(moveData, 2, kKind);
    m_CurveTime = movement::SpecialParam(moveData, 3, kKind);
    m_StaticTime = movement::SpecialParam(moveData, 4, kKind);
    m_Sine.Read(moveData, 5, kKind);
    m_TargetPos = ShowSkillBattle::kTargetPos;
    // Turns the record's pairs into rates per millisecond: 90 degrees in 1000 ms gives 0.09, and a
    // radius of 2 in 500 ms gives 0.004.
    m_CurveAngleSpeed = m_CurveAngle / m_CurveTime;
    m_LineSpeed = m_CurveRadius / m_CurveRadiusTime;
    m_LastPos = bullet->Pos();
    // Comes after m_Bullet is set, because ChangeState reads the bullet's position whatever the
    // new state is.
    ChangeState(EState::Curve);
}

void XCurveDiffusionMovement::Init(XBulletLogic* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

void XCurveDiffusionMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    const engine::Vector2 pos = m_Bullet->Pos();
    switch (state) {
        case EState::Static: m_MoveDir = m_Bullet->Dir(); break;
        case EState::Line2Target: m_MoveDir = (m_TargetPos - pos).normalized(); break;
        case EState::Curve2Target: m_Sine.Enter(pos, m_TargetPos, m_MoveDir); break;
        case EState::Curve: break;
    }
    // The clock restarts with each phase, which lets one field count milliseconds in one phase and
    // seconds in another without carrying a value across.
    m_CurTime = 0.0f;
    m_State = state;
}

engine::Vector2 XCurveDiffusionMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    // An empty or negative step leaves the clock and the phase as they were.
    if (deltaTime <= 0) return pos;
    switch (m_State) {
        case EState::Curve:
            // The clock is tested before it is advanced, so the last spiral point may lie past the
            // nominal time. With a curve time of 1000 and steps of 300, points are computed at
            // 300, 600, 900 and 1200, and the fifth call starts the pause.
            if (m_CurTime < m_CurveTime) {
                m_CurTime = m_CurTime + static_cast<float>(deltaTime);
                return movement::CurveLegPoint(m_BulletInitPos, m_BulletInitDir, m_LineSpeed, m_CurveAngleSpeed,
                                               m_CurTime);
            }
            ChangeState(EState::Static);
            return pos;
        case EState::Static:
            if (!movement::HoldStep(m_CurTime, m_StaticTime, deltaTime)) {
                // Chosen once, as the pause ends, from the place where the spiral left the bullet.
                ChangeState(m_Sine.Straight(pos, m_TargetPos, m_CannonDir) ? EState::Line2Target
                                                                           : EState::Curve2Target);
            }
            return pos;
        case EState::Curve2Target: return m_Sine.Step(deltaTime, m_CurTime, m_MoveDir, m_MoveSpeed);
        case EState::Line2Target: return movement::AdvanceInMs(pos, m_MoveDir, m_MoveSpeed, deltaTime);
    }
    return pos;
}

engine::Vector2 XCurveDiffusionMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    // These two phases bend the path, so the facing is taken from the movement itself; the pause
    // and the straight flight use the direction set by ChangeState.
    if (m_State == EState::Curve || m_State == EState::Curve2Target) return FacingByMovement(*m_Bullet, m_LastPos);
    return m_MoveDir;
}

void XCurveDiffusionMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_CurveRadius = 0.0f;
    m_CurveRadiusTime = 0.0f;
    m_CurveAngle = 0.0f;
    m_CurveTime = 0.0f;
    m_StaticTime = 0.0f;
    m_Sine.Clear();
    m_MoveSpeed = 0.0f;
    m_Bullet = nullptr;
    m_TargetPos = engine::Vector2::zero();
    m_CurTime = 0.0f;
    m_BulletInitPos = engine::Vector2::zero();
    m_BulletInitDir = engine::Vector2::zero();
    m_MoveDir = engine::Vector2::zero();
    m_State = EState::Curve;
    m_CannonDir = engine::Vector2::zero();
    m_LastPos = engine::Vector2::zero();
    m_CurveAngleSpeed = 0.0f;
    m_LineSpeed = 0.0f;
}

}  // namespace game::NerroBattle
