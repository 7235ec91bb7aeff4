#include "battle/weapons/LineDiffusionBezierMovement.h"

#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::LineDiffusionBezierMovement;

namespace {

// Within this many degrees of the line toward the target the straight approach ends.
constexpr float kSinStartAngle = 5.0f;

}  // namespace

void LineDiffusionBezierMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_BulletInitDir = bullet->Dir();
    m_TargetSrl = bullet->TargetSrl();
    m_Target = movement::FindFighter(m_TargetSrl);
    if (m_Target != nullptr) m_TargetPos = m_Target->Pos();
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_LastPos = bullet->Pos();
    ChangeState(EState::Line);
}

void LineDiffusionBezierMovement::Init(IMovingBullet* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

void LineDiffusionBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    const engine::Vector2 pos = m_Bullet->Pos();
    switch (state) {
        case EState::Line: m_MoveDir = m_BulletInitDir; break;
        case EState::Line2Target: m_MoveDir = (m_TargetPos - pos).normalized(); break;
        case EState::Sin:
            if (movement::IsSameFighter(m_Target, m_TargetSrl)) m_TargetPos = m_Target->Pos();
            m_Sine.Enter(pos, m_TargetPos, m_MoveDir);
            break;
        case EState::None: break;
    }
    m_CurTime = 0.0f;
    m_State = state;
}

engine::Vector2 LineDiffusionBezierMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    switch (m_State) {
        case EState::Line:
            if (m_CurTime >= static_cast<float>(m_LineTime) && m_Target != nullptr) {
                ChangeState(EState::Line2Target);
                return pos;
            }
            m_CurTime += static_cast<float>(deltaTime);
            return movement::Advance(pos, m_Bullet->Dir(), m_MoveSpeed, deltaTime);
        case EState::Line2Target:
            if (movement::UnsignedAngle(m_Bullet->Dir(), m_MoveDir) < kSinStartAngle) {
                ChangeState(EState::Sin);
                return pos;
            }
            return movement::Advance(pos, m_MoveDir, m_MoveSpeed, deltaTime);
        case EState::Sin:
            return m_Sine.Step(deltaTime, m_CurTime, m_MoveDir, m_MoveSpeed, static_cast<float>(kSinAmplitude),
                               kSinFrequency);
        case EState::None: break;
    }
    return pos;
}

engine::Vector2 LineDiffusionBezierMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    switch (m_State) {
        case EState::Line: return m_MoveDir;
        case EState::Line2Target:
        case EState::Sin: return movement::DirectionOfTravel(*m_Bullet, m_LastPos);
        case EState::None: break;
    }
    return m_Bullet->Dir();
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
