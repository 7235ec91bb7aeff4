/*
 * Moves a bullet in a straight line at constant speed, with the direction and speed that Init read
 * once. GetPos adds one step to the bullet's current position, except that a bullet flagged for
 * the barrel is first placed at the barrel point. Init only ever raises that flag, so Clear has to
 * run before the object is used again.
 */
#include "battle/weapons/LineNoLockTargetMovement.h"

#include <vector>

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::LineNoLockTargetMovement;

void LineNoLockTargetMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_Dir = bullet->Dir();
    m_Speed = moveData.GetMoveSpeed();
    const std::vector<float>& params = movement::SpecialParams(moveData);
    // Cut toward zero; infinity and NaN cut to INT32_MIN, which is not 1.
    if (!params.empty() && engine::Mathf::ToInt32Truncate(params[0]) == 1) m_BulletShowInBarrelPos = true;
}

engine::Vector2 LineNoLockTargetMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    // The placing call ignores deltaTime and adds no travel. Without the flag m_FirstMove stays
    // true and has no effect.
    if (m_BulletShowInBarrelPos && m_FirstMove) {
        m_FirstMove = false;
        return movement::BarrelPoint(*m_Bullet);
    }
    const engine::Vector2 pos = m_Bullet->Pos();
    const float dt = static_cast<float>(deltaTime);
    // Speed 800 along (0, 1) for 25 ms adds 20 to y. Regrouping the factors can change the last
    // bit of the float result.
    return {pos.x + ((m_Speed * m_Dir.x) * dt) * 0.001f, pos.y + ((m_Speed * m_Dir.y) * dt) * 0.001f};
}

void LineNoLockTargetMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Dir = engine::Vector2::zero();
    m_Speed = 0.0f;
    m_Bullet = nullptr;
    m_FirstMove = true;
    m_BulletShowInBarrelPos = false;
}

}  // namespace game
