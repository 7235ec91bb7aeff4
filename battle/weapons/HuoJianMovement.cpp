/*
 * Moves the homing rocket by turning the bullet's facing toward the live target and advancing
 * along the result; Init must have stored the bullet and target before the first step.
 */
#include "battle/weapons/HuoJianMovement.h"

#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::HuoJianMovement;

void HuoJianMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_TargetSrl = bullet->TargetSrl();
    // The only lookup: a rocket that starts without a registered target does not acquire one
    // later.
    m_Target = movement::FindFighter(m_TargetSrl);
}

engine::Vector2 HuoJianMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    engine::Vector2 dir = m_Bullet->Dir();
    // Checked before the pointer is followed, since the fighter may have gone since Init.
    if (movement::IsSameFighter(m_Target, m_TargetSrl)) {
        // With an angle speed of 90 and a step of 100 ms the turn is at most 9 degrees.
        dir = movement::TurnToward(pos, dir, m_Target->Pos(), m_AngleSpeed, deltaTime);
    }
    return movement::Advance(pos, dir, m_MoveSpeed, deltaTime);
}

void HuoJianMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_MoveSpeed = 0.0f;
    m_AngleSpeed = 0.0f;
    m_TargetSrl = 0;
    m_Target = nullptr;
    m_Bullet = nullptr;
}

}  // namespace game
