/*
 * Connects the line, approach and sine flight of LineDiffusionBezierSteps to the battle's
 * fighters: Init records the launch values and enters the line state, GetPos advances the states,
 * and GetDir reports the facing that belongs to the current one.
 */
#include "battle/weapons/LineDiffusionBezierMovement.h"

#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/LineDiffusionBezierSteps.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::LineDiffusionBezierMovement;

void LineDiffusionBezierMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_BulletInitDir = bullet->Dir();
    m_TargetSrl = bullet->TargetSrl();
    m_Target = movement::FindFighter(m_TargetSrl);
    if (m_Target != nullptr) m_TargetPos = m_Target->Pos();
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_LastPos = bullet->Pos();
    // Entering the line state reads the bullet and its start direction, so both must be set by
    // now.
    ChangeState(EState::Line);
}

void LineDiffusionBezierMovement::Init(IMovingBullet* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

void LineDiffusionBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    movement::LineDiffusionBezierSteps::Enter(*this, state, [this] {
        // Runs only on entry to the sine state; if the target is gone, the wave heads for its
        // launch position.
        if (movement::IsSameFighter(m_Target, m_TargetSrl)) m_TargetPos = m_Target->Pos();
    });
}

engine::Vector2 LineDiffusionBezierMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    // Only asks whether a target existed at launch, so one lost since then still ends the line.
    // With steps of 100 ms the clock reads 1000 after ten calls; the eleventh changes state and
    // returns the position unchanged.
    return movement::LineDiffusionBezierSteps::Pos(*this, pos, deltaTime, m_Target != nullptr);
}

engine::Vector2 LineDiffusionBezierMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    // The callback is not run during the line state, so m_LastPos still holds the launch position
    // when the approach begins.
    return movement::LineDiffusionBezierSteps::Dir(
        *this, [this] { return movement::DirectionOfTravel(*m_Bullet, m_LastPos); });
}

void LineDiffusionBezierMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Bullet = nullptr;
    m_CurTime = 0.0f;
    m_Target = nullptr;
    m_TargetSrl = 0;
    m_BulletInitDir = engine::Vector2::zero();
    m_MoveSpeed = 0.0f;
    m_TargetPos = engine::Vector2::zero();
    m_State = EState::None;
    m_MoveDir = engine::Vector2::zero();
    m_LastPos = engine::Vector2::zero();
    m_Sine.Clear();
}

}  // namespace game
