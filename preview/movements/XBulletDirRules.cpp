/*
 * Gives a preview bullet its facing under two interchangeable rules. One recomputes the unit
 * vector from the bullet's current position to a target point stored in Init; the other passes a
 * remembered position to FacingByMovement. Both GetDir methods dereference the stored bullet
 * without a check, so they may run only after Init and before Clear.
 */
#include "preview/movements/XBulletDirRules.h"

#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using FaceTarget = methods::XBulletDirAlwaysFaceTarget;
using FaceMoveDir = methods::XBulletDirFaceMoveDir;
}  // namespace

void XBulletDirAlwaysFaceTarget::Init(XBulletLogic* bullet) {
    HOTFIX_HOOK(FaceTarget::Init, void, this, bullet);
    m_Bullet = bullet;
    m_TargetPos = ShowSkillBattle::kTargetPos;
}

engine::Vector2 XBulletDirAlwaysFaceTarget::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(FaceTarget::GetDir, engine::Vector2, this, deltaTime);
    return (m_TargetPos - m_Bullet->Pos()).normalized();
}

void XBulletDirAlwaysFaceTarget::Clear() {
    HOTFIX_HOOK(FaceTarget::Clear, void, this);
    m_Bullet = nullptr;
}

void XBulletDirFaceMoveDir::Init(XBulletLogic* bullet) {
    HOTFIX_HOOK(FaceMoveDir::Init, void, this, bullet);
    m_Bullet = bullet;
    // Starts the comparison at the bullet's present position; a leftover (0, 0) from Clear would
    // make the first facing point away from the origin.
    m_LastPos = bullet->Pos();
}

engine::Vector2 XBulletDirFaceMoveDir::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(FaceMoveDir::GetDir, engine::Vector2, this, deltaTime);
    return FacingByMovement(*m_Bullet, m_LastPos);
}

void XBulletDirFaceMoveDir::Clear() {
    HOTFIX_HOOK(FaceMoveDir::Clear, void, this);
    m_Bullet = nullptr;
    m_LastPos = engine::Vector2::zero();
}

}  // namespace game::NerroBattle
