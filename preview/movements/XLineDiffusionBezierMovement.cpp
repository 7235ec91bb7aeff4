/*
 * Flies a bullet out along its start direction and then brings it round to a fixed target, with
 * the phase logic left to LineDiffusionBezierSteps. Init fills the fields and enters the first
 * phase; after that the shared steps read and change this object's state, clock and direction
 * through friend access. This class contributes the preview's target, the drawn speed and the way
 * facing is measured.
 */
#include "preview/movements/XLineDiffusionBezierMovement.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/LineDiffusionBezierSteps.h"
#include "battle/weapons/MovementMath.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using Method = methods::XLineDiffusionBezierMovement;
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
    // The steps accept an extra action on entering a phase; the preview has none, so an empty one
    // is passed.
    movement::LineDiffusionBezierSteps::Enter(*this, state, [] {});
}

engine::Vector2 XLineDiffusionBezierMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    return movement::LineDiffusionBezierSteps::Pos(*this, pos, deltaTime, true);
}

engine::Vector2 XLineDiffusionBezierMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    // Passed as a callable, so the steps decide when the facing is to be measured from movement.
    return movement::LineDiffusionBezierSteps::Dir(*this, [this] { return FacingByMovement(*m_Bullet, m_LastPos); });
}

// m_LineTime is left alone on purpose of reuse: Init does not assign it, so zeroing it here would
// cost the next bullet its 1000 ms line phase.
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
