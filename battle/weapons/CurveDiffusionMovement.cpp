/*
 * Moves a bullet through a small state machine: Curve, then Static, then either Line2Target or
 * Curve2Target. GetPos advances the timer of the current state and asks ChangeState for the next
 * one; ChangeState fixes the direction or prepares the sine leg on entry. A change of state takes
 * one step in which the bullet does not move. The target is kept as pointer plus serial, with
 * m_TargetPos as the fallback position when the check on that pair fails.
 */
#include "battle/weapons/CurveDiffusionMovement.h"

#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::CurveDiffusionMovement;

namespace {

constexpr const char* kKind = "CurveDiffusionMovement";

}  // namespace

void CurveDiffusionMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_CannonDir = movement::CannonDir(*bullet);
    m_BulletInitPos = bullet->Pos();
    m_BulletInitDir = bullet->Dir().normalized();
    m_MoveSpeed = moveData.GetMoveSpeed();
    // The special parameters are read by position: 0 to 4 fill the five fields here and the sine
    // leg reads its own from index 5. Reordering the config list changes the flight.
    m_CurveRadius = movement::SpecialParam(moveData, 0, kKind);
    m_CurveRadiusTime = movement::SpecialParam(moveData, 1, kKind);
    m_CurveAngle = movement::SpecialParam(moveData, 2, kKind);
    m_CurveTime = movement::SpecialParam(moveData, 3, kKind);
    m_StaticTime = movement::SpecialParam(moveData, 4, kKind);
    m_Sine.Read(moveData, 5, kKind);
    m_TargetSrl = bullet->TargetSrl();
    m_Target = movement::FindFighter(m_TargetSrl);
    // An angle of 90 over a time of 300 ms gives 0.3 degrees per ms.
    m_CurveAngleSpeed = m_CurveAngle / m_CurveTime;
    m_LineSpeed = m_CurveRadius / m_CurveRadiusTime;
    m_LastPos = bullet->Pos();
    // Sets the state by hand instead of calling ChangeState, which would aim at m_TargetPos, a
    // position that was never filled for this launch.
    if (m_Target == nullptr) {
        m_MoveDir = m_BulletInitDir;
        m_CurTime = 0.0f;
        m_State = EState::Line2Target;
        return;
    }
    m_TargetPos = m_Target->Pos();
    ChangeState(EState::Curve);
}

void CurveDiffusionMovement::Init(IMovingBullet* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

// Entry work for a state comes first; timer and state are written last, so the switch still sees
// the values of the state being left.
void CurveDiffusionMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    const bool targetLives = movement::IsLiveTarget(m_Target, m_TargetSrl);
    const engine::Vector2 pos = m_Bullet->Pos();
    switch (state) {
        case EState::Curve2Target:
            // The nested call has already set timer and state. Without the return, the lines after
            // the switch would put Curve2Target back.
            if (!targetLives) {
                ChangeState(EState::Line2Target);
                return;
            }
            m_TargetPos = m_Target->Pos();
            m_Sine.Enter(pos, m_TargetPos, m_MoveDir);
            break;
        // The direction is computed once, on entry. The straight leg does not follow a target that
        // moves afterwards.
        case EState::Line2Target: m_MoveDir = ((targetLives ? m_Target->Pos() : m_TargetPos) - pos).normalized(); break;
        // Holds the present facing, which GetDir returns throughout the pause.
        case EState::Static: m_MoveDir = m_Bullet->Dir(); break;
        case EState::Curve: break;
    }
    m_CurTime = 0.0f;
    m_State = state;
}

engine::Vector2 CurveDiffusionMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    switch (m_State) {
        case EState::Curve: {
            // Tested before the step is added, so the last curve point may lie past m_CurveTime.
            // With 100 ms and steps of 33, points are drawn at 33, 66, 99 and 132, and the fifth
            // call changes to Static.
            if (m_CurTime >= m_CurveTime) {
                ChangeState(EState::Static);
                return pos;
            }
            m_CurTime += static_cast<float>(deltaTime);
            return movement::CurveLegPoint(m_BulletInitPos, m_BulletInitDir, m_LineSpeed, m_CurveAngleSpeed, m_CurTime);
        }
        case EState::Static:
            if (!movement::PauseStep(m_CurTime, m_StaticTime, deltaTime)) {
                // The choice between straight and sine uses the target's position at the end of
                // the pause, but the cannon direction stored at Init.
                const engine::Vector2 targetPos =
                    movement::IsSameFighter(m_Target, m_TargetSrl) ? m_Target->Pos() : m_TargetPos;
                ChangeState(m_Sine.Straight(pos, targetPos, m_CannonDir) ? EState::Line2Target : EState::Curve2Target);
            }
            return pos;
        case EState::Line2Target: return movement::AdvanceInMs(pos, m_MoveDir, m_MoveSpeed, deltaTime);
        case EState::Curve2Target: return m_Sine.Step(deltaTime, m_CurTime, m_MoveDir, m_MoveSpeed);
    }
    return pos;
}

engine::Vector2 CurveDiffusionMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    // On the curved legs the facing comes from the path travelled since m_LastPos, so the bullet
    // must have stored its new position before this is asked.
    if (m_State == EState::Curve || m_State == EState::Curve2Target) {
        return movement::DirectionOfTravel(*m_Bullet, m_LastPos);
    }
    return m_MoveDir;
}

void CurveDiffusionMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_CurveRadius = 0.0f;
    m_CurveRadiusTime = 0.0f;
    m_CurveAngle = 0.0f;
    m_CurveTime = 0.0f;
    m_StaticTime = 0.0f;
    m_MoveSpeed = 0.0f;
    m_Bullet = nullptr;
    m_TargetSrl = 0;
    m_Target = nullptr;
    m_TargetPos = engine::Vector2::zero();
    m_CurTime = 0.0f;
    m_BulletInitPos = engine::Vector2::zero();
    m_BulletInitDir = engine::Vector2::zero();
    m_MoveDir = engine::Vector2::zero();
    // Init does not set the state before ChangeState runs, so a reused object starts from Curve
    // again.
    m_State = EState::Curve;
    m_CannonDir = engine::Vector2::zero();
    m_LastPos = engine::Vector2::zero();
    m_CurveAngleSpeed = 0.0f;
    m_LineSpeed = 0.0f;
    m_Sine.Clear();
}

}  // namespace game
