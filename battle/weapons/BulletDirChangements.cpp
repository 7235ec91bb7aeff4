/*
 * Answers which way a bullet should point, by one of three interchangeable rules. Init binds a
 * rule to its bullet and must run before GetDir, because two of the rules read the bullet through
 * a borrowed pointer; Clear drops that pointer. None of the rules uses the elapsed time.
 */
#include "battle/weapons/BulletDirChangements.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/core/VectorRotate.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/BulletMethodNumbers.h"
#include "battle/weapons/MovementMath.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void BulletDirNone::Init(IMovingBullet* bullet) {
    HOTFIX_HOOK(methods::BulletDirNone::Init, void, this, bullet);
    // Captured once, so the bullet's start direction must be set before this; later turns do not
    // reach the rule.
    m_BulletDir = bullet->Dir();
}

engine::Vector2 BulletDirNone::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(methods::BulletDirNone::GetDir, engine::Vector2, this, deltaTime);
    return m_BulletDir;
}

void BulletDirNone::Clear() {
    HOTFIX_HOOK(methods::BulletDirNone::Clear, void, this);
    m_BulletDir = engine::Vector2::zero();
}

void BulletDirAlwaysFaceTarget::Init(IMovingBullet* bullet) {
    HOTFIX_HOOK(methods::BulletDirAlwaysFaceTarget::Init, void, this, bullet);
    m_Bullet = bullet;
}

engine::Vector2 BulletDirAlwaysFaceTarget::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(methods::BulletDirAlwaysFaceTarget::GetDir, engine::Vector2, this, deltaTime);
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    IFighter* target = nullptr;
    // The target is looked up by serial on each call, so no pointer to a fighter that has left is
    // kept.
    if (!registry || !registry->TryGetFighter(m_Bullet->TargetSrl(), target)) {
        return m_Bullet->Dir();
    }
    return DirectionTo(m_Bullet->Pos(), target->Pos());
}

void BulletDirAlwaysFaceTarget::Clear() {
    HOTFIX_HOOK(methods::BulletDirAlwaysFaceTarget::Clear, void, this);
    m_Bullet = nullptr;
}

void BulletDirFaceMoveDir::Init(IMovingBullet* bullet) {
    HOTFIX_HOOK(methods::BulletDirFaceMoveDir::Init, void, this, bullet);
    m_Bullet = bullet;
    // The first displacement is measured from the position at Init.
    m_LastPos = bullet->Pos();
}

engine::Vector2 BulletDirFaceMoveDir::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(methods::BulletDirFaceMoveDir::GetDir, engine::Vector2, this, deltaTime);
    return movement::TravelDirection(*m_Bullet, m_LastPos);
}

void BulletDirFaceMoveDir::Clear() {
    HOTFIX_HOOK(methods::BulletDirFaceMoveDir::Clear, void, this);
    m_Bullet = nullptr;
    m_LastPos = engine::Vector2::zero();
}

}  // namespace game
