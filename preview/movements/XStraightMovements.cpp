/*
 * Computes positions for three bullets that need no curve: one flying along its start direction,
 * one aimed at the preview's target, and one held at the muzzle. Each Init stores the bullet that
 * GetPos later reads, so Init must come before the first step. The two flying kinds add each step
 * to the bullet's present position through movement::Advance, while the held one is placed afresh
 * from its caster.
 */
#include "preview/movements/XStraightMovements.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using LineMethod = methods::XLineNoLockTargetMovement;
using RocketMethod = methods::XHuoJianMovement;
using FollowMethod = methods::XFollowCasterMovement;
}  // namespace

void XLineNoLockTargetMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(LineMethod::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_Dir = bullet->Dir();
    // Taken from the record as it stands: unlike DrawMoveSpeed, this applies no random offset and
    // uses up no random number.
    m_Speed = moveData.BulletMoveSpeed;
    const std::vector<float>& params = movement::SpecialParams(moveData);
    // The flag is only ever raised here, so a reused movement relies on Clear to lower it. A
    // missing parameter leaves it as it was, and 1.9 counts as 1.
    if (!params.empty() && engine::Mathf::ToInt32Truncate(params[0]) == 1) m_BulletShowInBarrelPos = true;
}

engine::Vector2 XLineNoLockTargetMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(LineMethod::GetPos, engine::Vector2, this, deltaTime);
    if (m_BulletShowInBarrelPos && m_FirstMove) {
        // This step's time is not flown: the bullet appears at the muzzle and begins to advance on
        // the next call.
        m_FirstMove = false;
        return MuzzlePoint(*m_Bullet);
    }
    return movement::Advance(m_Bullet->Pos(), m_Dir, m_Speed, deltaTime);
}

void XLineNoLockTargetMovement::Clear() {
    HOTFIX_HOOK(LineMethod::Clear, void, this);
    m_Dir = engine::Vector2::zero();
    m_Speed = 0.0f;
    m_Bullet = nullptr;
    // Init leaves this alone, so without the reset a reused bullet would skip its muzzle step.
    m_FirstMove = true;
    m_BulletShowInBarrelPos = false;
}

void XHuoJianMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(RocketMethod::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_MoveSpeed = moveData.BulletMoveSpeed;
    m_TargetPos = ShowSkillBattle::kTargetPos;
    // Aimed only here; GetPos keeps this direction, so the rocket does not turn back after passing
    // the target.
    m_BulletInitDir = (m_TargetPos - bullet->Pos()).normalized();
}

engine::Vector2 XHuoJianMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(RocketMethod::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    return movement::Advance(pos, m_BulletInitDir, m_MoveSpeed, deltaTime);
}

void XHuoJianMovement::Clear() {
    HOTFIX_HOOK(RocketMethod::Clear, void, this);
    m_MoveSpeed = 0.0f;
    m_Bullet = nullptr;
    m_TargetPos = engine::Vector2::zero();
    m_BulletInitDir = engine::Vector2::zero();
}

void XFollowCasterMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(FollowMethod::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
}

engine::Vector2 XFollowCasterMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(FollowMethod::GetPos, engine::Vector2, this, deltaTime);
    // Without a caster MuzzlePoint answers the bullet's own position, so the bullet then stays
    // where it is.
    return MuzzlePoint(*m_Bullet);
}

void XFollowCasterMovement::Clear() {
    HOTFIX_HOOK(FollowMethod::Clear, void, this);
    m_Bullet = nullptr;
}

}  // namespace game::NerroBattle
