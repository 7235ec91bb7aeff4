#include "preview/movements/XLineDiffusionBezierMovement.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using Method = methods::XLineDiffusionBezierMovement;
// Degrees between the facing and the line to the target below which the wave begins.
constexpr float kSinEntryAngle = 5.0f;
}  // namespace

void XLineDiffusionBezierMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_BulletInitDir = bullet->Dir();
    m_TargetPos = ShowSkillBattle::kTargetPos;
    m_MoveSpeed = DrawMoveSpeed(moveData);
    m_CurTime = 0.0f;
    m_LastPos = bullet->Pos();
    ChangeState(EState::Line);
}

void XLineDiffusionBezierMovement::Init(XBulletLogic* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

void XLineDiffusionBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    const engine::Vector2 pos = m_Bullet->Pos();
    switch (state) {
        case EState::Sin: m_Sine.Enter(pos, m_TargetPos, m_MoveDir); break;
        case EState::Line2Target: m_MoveDir = (m_TargetPos - pos).normalized(); break;
        case EState::Line: m_MoveDir = m_BulletInitDir; break;
        case EState::None: break;
    }
    m_CurTime = 0.0f;
    m_State = state;
}

engine::Vector2 XLineDiffusionBezierMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    switch (m_State) {
        case EState::Line:
            if (m_CurTime < static_cast<float>(m_LineTime)) {
                m_CurTime = m_CurTime + static_cast<float>(deltaTime);
                return movement::Advance(pos, m_Bullet->Dir(), m_MoveSpeed, deltaTime);
            }
            ChangeState(EState::Line2Target);
            return pos;
        case EState::Line2Target:
            if (movement::UnsignedAngle(m_Bullet->Dir(), m_MoveDir) < kSinEntryAngle) {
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

engine::Vector2 XLineDiffusionBezierMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    switch (m_State) {
        case EState::Line: return m_MoveDir;
        case EState::Line2Target:
        case EState::Sin: return FacingByMovement(*m_Bullet, m_LastPos);
        case EState::None: break;
    }
    return m_Bullet->Dir();
}

void XLineDiffusionBezierMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Bullet = nullptr;
    m_CurTime = 0.0f;
    m_BulletInitDir = engine::Vector2::zero();
    m_MoveSpeed = 0.0f;
    m_TargetPos = engine::Vector2::zero();
    m_State = EState::None;
    m_MoveDir = engine::Vector2::zero();
    m_LastPos = engine::Vector2::zero();
    m_Sine.Clear();
}

}  // namespace game::NerroBattle
