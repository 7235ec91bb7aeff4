/*
 * Moves a bullet out along its launch direction, then on toward its target or the place where that
 * target stood at launch, one position per call. Init stores the bullet with its launch data and
 * enters the first state; GetPos offers each step to the shared FanOutSteps and moves by m_State
 * itself only when that yields no position. ChangeState sets the heading and restarts the clock.
 * The trajectory Init must run before GetPos, GetDir or ChangeState, because they read m_Bullet
 * unchecked.
 */
#include "battle/weapons/LineDiffusionMovement.h"

#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::LineDiffusionMovement;

namespace {

constexpr const char* kKind = "LineDiffusionMovement";

}  // namespace

void LineDiffusionMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_CannonDir = movement::CannonDir(*bullet);
    m_BulletInitDir = bullet->Dir();
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_FanOut.Read(moveData, kKind);
    m_Sine.Read(moveData, 3, kKind);
    m_TargetSrl = bullet->TargetSrl();
    m_Target = movement::FindFighter(m_TargetSrl);
    m_HasInitTarget = m_Target != nullptr;
    // A copy of the position, so that Line can still aim there once the fighter object is gone.
    if (m_HasInitTarget) m_InitTargetPos = m_Target->Pos();
    m_LastPos = bullet->Pos();
    // Must come last: ChangeState already reads m_Bullet, m_Target, m_TargetSrl and
    // m_BulletInitDir.
    ChangeState(EState::FixedDirAccelerate);
}

void LineDiffusionMovement::Init(IMovingBullet* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

void LineDiffusionMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    const bool targetLives = movement::IsLiveTarget(m_Target, m_TargetSrl);
    const engine::Vector2 pos = m_Bullet->Pos();
    switch (state) {
        case EState::Curve2Target:
            if (!targetLives) {
                // Falls back at most one level, since Line needs no live target. The nested call
                // has set the clock and the state, hence the return.
                ChangeState(EState::Line);
                return;
            }
            m_Sine.Enter(pos, m_Target->Pos(), m_MoveDir);
            break;
        case EState::Line2Target:
            if (!targetLives) {
                ChangeState(EState::Line);
                return;
            }
            // Taken once on entry and not refreshed by GetPos, so a target that moves afterwards
            // is not followed.
            m_MoveDir = (m_Target->Pos() - pos).normalized();
            break;
        case EState::Static:
        case EState::FixedDirAccelerate:
        case EState::FixedDirRetard: m_MoveDir = m_BulletInitDir; break;
        // From (0, 3) with the target at (4, 0) at launch, the heading becomes (0.8, -0.6).
        case EState::Line: m_MoveDir = m_HasInitTarget ? (m_InitTargetPos - pos).normalized() : m_BulletInitDir; break;
    }
    m_CurTime = 0.0f;
    m_State = state;
}

engine::Vector2 LineDiffusionMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    const std::optional<engine::Vector2> fanOut =
        movement::FanOutSteps::Step(*this, pos, m_Bullet->Dir(), deltaTime, [this, pos] {
            // The target is checked before m_Target is dereferenced, because it may have left the
            // battle during the fan-out.
            if (!movement::IsLiveTarget(m_Target, m_TargetSrl)) return EState::Line;
            return m_Sine.Straight(pos, m_Target->Pos(), m_CannonDir) ? EState::Line2Target : EState::Curve2Target;
        });
    if (fanOut) return *fanOut;
    // Read after the fan-out step, so a state change made inside it already counts here.
    switch (m_State) {
        case EState::Static:
        case EState::FixedDirAccelerate:
        case EState::FixedDirRetard: break;
        case EState::Line2Target:
        case EState::Line: return movement::AdvanceInMs(pos, m_MoveDir, m_MoveSpeed, deltaTime);
        case EState::Curve2Target: return m_Sine.Step(deltaTime, m_CurTime, m_MoveDir, m_MoveSpeed);
    }
    return pos;
}

engine::Vector2 LineDiffusionMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    // On the sine wave m_MoveDir is not the heading, so it is measured from the movement since
    // m_LastPos. That call moves m_LastPos along: a second one without movement returns the
    // bullet's own facing.
    return m_State == EState::Curve2Target ? movement::DirectionOfTravel(*m_Bullet, m_LastPos) : m_MoveDir;
}

// Drops the bullet and target pointers without deleting them; Init has to run again before the
// next step.
void LineDiffusionMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_FanOut.Clear();
    m_Sine.Clear();
    m_MoveSpeed = 0.0f;
    m_Bullet = nullptr;
    m_TargetSrl = 0;
    m_Target = nullptr;
    m_CurTime = 0.0f;
    m_BulletInitDir = engine::Vector2::zero();
    m_MoveDir = engine::Vector2::zero();
    m_State = EState::FixedDirAccelerate;
    m_CannonDir = engine::Vector2::zero();
    m_LastPos = engine::Vector2::zero();
    m_InitTargetPos = engine::Vector2::zero();
    m_HasInitTarget = false;
}

}  // namespace game
