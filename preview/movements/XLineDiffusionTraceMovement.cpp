/*
 * Sends a preview bullet in a straight line along a direction worked out once at set-up. Init aims
 * from the start position to the fixed target and then enters NoTargetLine, the one state in which
 * GetPos advances the bullet. Direction is answered separately: while flying, GetDir reports the
 * bullet's own facing, not the line it travels on.
 */
#include "preview/movements/XLineDiffusionTraceMovement.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using Method = methods::XLineDiffusionTraceMovement;
}  // namespace

void XLineDiffusionTraceMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_MoveSpeed = DrawMoveSpeed(moveData);
    m_TargetPos = ShowSkillBattle::kTargetPos;
    // Must be set before ChangeState, which copies it into m_MoveDir; in the other order the
    // bullet would fly along the previous or zero direction.
    m_BulletInitDir = (m_TargetPos - bullet->Pos()).normalized();
    ChangeState(EState::NoTargetLine);
}

void XLineDiffusionTraceMovement::Init(XBulletLogic* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

void XLineDiffusionTraceMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    // Trace and TargetDeadLine keep the direction already in use; entering another state goes back
    // to the direction aimed at set-up.
    if (state != EState::Trace && state != EState::TargetDeadLine) m_MoveDir = m_BulletInitDir;
    m_CurTime = 0.0f;
    m_State = state;
}

engine::Vector2 XLineDiffusionTraceMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    // A zero or negative step leaves the bullet where it is.
    if (deltaTime <= 0 || m_State != EState::NoTargetLine) return pos;
    return movement::Advance(pos, m_MoveDir, m_MoveSpeed, deltaTime);
}

engine::Vector2 XLineDiffusionTraceMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    return m_State == EState::NoTargetLine ? m_Bullet->Dir().normalized() : m_MoveDir;
}

void XLineDiffusionTraceMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_MoveSpeed = 0.0f;
    m_TargetPos = engine::Vector2::zero();
    m_Bullet = nullptr;
    m_CurTime = 0.0f;
    m_BulletInitDir = engine::Vector2::zero();
    m_MoveDir = engine::Vector2::zero();
    m_State = EState::FixedDirAccelerate;
}

}  // namespace game::NerroBattle
