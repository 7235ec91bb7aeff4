/*
 * Two movements that ignore the elapsed time: one hands back the bullet's current position, the
 * other asks movement::BarrelPoint for a point on each call. Both hold just the bullet pointer,
 * set by Init and dropped by Clear, so GetPos may be called only between the two.
 */
#include "battle/weapons/SimpleMovements.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void NoMoveMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(methods::NoMoveMovement::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
}

engine::Vector2 NoMoveMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(methods::NoMoveMovement::GetPos, engine::Vector2, this, deltaTime);
    return m_Bullet->Pos();
}

void NoMoveMovement::Clear() {
    HOTFIX_HOOK(methods::NoMoveMovement::Clear, void, this);
    // Only the pointer is dropped; the bullet is not owned here.
    m_Bullet = nullptr;
}

void FollowCasterMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(methods::FollowCasterMovement::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
}

engine::Vector2 FollowCasterMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(methods::FollowCasterMovement::GetPos, engine::Vector2, this, deltaTime);
    return movement::BarrelPoint(*m_Bullet);
}

void FollowCasterMovement::Clear() {
    HOTFIX_HOOK(methods::FollowCasterMovement::Clear, void, this);
    m_Bullet = nullptr;
}

}  // namespace game
