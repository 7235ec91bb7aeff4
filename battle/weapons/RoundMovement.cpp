/*
 * Moves a bullet on a circle for a set time and then straight ahead. Init reads the parameters
 * and, when not following, fixes the centre once; GetPos renews the centre while following and
 * leaves the step to RoundSteps::Orbit, which advances m_CurTime. Init does not touch that clock,
 * so a reused object starts from 0 only because Clear has run.
 */
#include "battle/weapons/RoundMovement.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "battle/weapons/RoundSteps.h"
#include "battle/weapons/SkillCaster.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::RoundMovement;

namespace {

constexpr const char* kKind = "RoundMovement";

}  // namespace

void RoundMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_BulletInitDir = bullet->Dir().normalized();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_Speed = moveData.GetMoveSpeed();
    m_CurveTime = movement::SpecialParam(moveData, 0, kKind);
    const float follow = movement::SpecialParam(moveData, 1, kKind);
    m_RoundRadius = bullet->RoundRadius();
    m_IsFollow = engine::Mathf::ToInt32Truncate(follow) == 1;
    if (!m_IsFollow) {
        SkillCaster* caster = bullet->Caster();
        // With no caster the bullet's own position stands in, so the circle still has a centre.
        const engine::Vector2 casterPos = caster != nullptr ? caster->GetPos() : bullet->Pos();
        m_RoundCenter = casterPos + movement::FirstBulletOffset(bullet->SkillAttrData());
    }
}

engine::Vector2 RoundMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    if (m_IsFollow) {
        SkillCaster* caster = m_Bullet->Caster();
        // Following ends for good here. This call repeats the bullet's position without advancing
        // the clock; later ones circle the centre stored last.
        if (caster == nullptr || !caster->IsExist()) {
            m_IsFollow = false;
            return m_Bullet->Pos();
        }
        m_RoundCenter = caster->GetPos() + movement::FirstBulletOffset(m_Bullet->SkillAttrData());
    }
    // At angle speed 90 and clock 500 the start direction is turned by 500 x 90 x 0.001 = 45
    // degrees.
    return movement::RoundSteps::Orbit(*this, deltaTime);
}

void RoundMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_CurveTime = 0.0f;
    m_Bullet = nullptr;
    m_CurTime = 0.0f;
    m_BulletInitDir = engine::Vector2::zero();
    m_RoundCenter = engine::Vector2::zero();
    m_AngleSpeed = 0.0f;
    m_Speed = 0.0f;
    m_RoundRadius = 0.0f;
    m_IsFollow = false;
}

}  // namespace game
