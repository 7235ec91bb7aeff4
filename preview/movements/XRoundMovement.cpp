/*
 * Moves a bullet round a centre by preparing speed, radius, duration and centre, then handing
 * itself to movement::RoundSteps::Orbit, a friend that can work on the private fields. This code
 * decides where the centre lies: fixed in Init, or refreshed in GetPos before the orbit step while
 * the bullet follows its caster.
 */
#include "preview/movements/XRoundMovement.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/RoundSteps.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using Method = methods::XRoundMovement;
constexpr const char* kKind = "XRoundMovement";
}  // namespace

void XRoundMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_BulletInitDir = bullet->Dir().normalized();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_Speed = DrawMoveSpeed(moveData);
    m_CurveTime = movement::SpecialParam(moveData, 0, kKind);
    m_RoundRadius = bullet->RoundRadius();
    // Truncation decides, so 1.9 still means follow while 0.9 and 2 do not.
    m_IsFollow = engine::Mathf::ToInt32Truncate(movement::SpecialParam(moveData, 1, kKind)) == 1;
    // CasterCentre reads m_Bullet, so this must come after the bullet is stored. A following
    // bullet takes its centre in GetPos instead.
    if (!m_IsFollow) m_RoundCenter = CasterCentre();
}

engine::Vector2 XRoundMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    if (m_IsFollow) {
        XSkillCaster* caster = m_Bullet->Caster();
        // Without its caster the snapshot answers the last position it saw: the centre of
        // the last step, or the caster's position at the shot when no step took one.
        if (caster != nullptr) m_RoundCenter = CasterCentre();
        if (caster == nullptr || !caster->IsExist()) {
            // Following ends for good here, and returning now skips Orbit for this step.
            m_IsFollow = false;
            return m_Bullet->Pos();
        }
    }
    return movement::RoundSteps::Orbit(*this, deltaTime);
}

engine::Vector2 XRoundMovement::CasterCentre() const {
    HOTFIX_HOOK(Method::CasterCentre, engine::Vector2, const_cast<XRoundMovement*>(this));
    XSkillCaster* caster = m_Bullet->Caster();
    const game::SkillAttrData* skill = m_Bullet->SkillAttrData();
    // The offset is added unrotated, whichever way the cannon points: a caster at (5, 5) with
    // offset (1, 0) gives the centre (6, 5).
    const engine::Vector2 offset = skill != nullptr ? movement::FirstBulletOffset(*skill) : engine::Vector2::zero();
    return (caster != nullptr ? caster->GetPos() : m_Bullet->Pos()) + offset;
}

void XRoundMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_CurveTime = 0.0f;
    m_Bullet = nullptr;
    // Init does not touch the clock, so a reused movement depends on this reset to begin its
    // circle from 0.
    m_CurTime = 0.0f;
    m_BulletInitDir = engine::Vector2::zero();
    m_RoundCenter = engine::Vector2::zero();
    m_AngleSpeed = 0.0f;
    m_Speed = 0.0f;
    m_RoundRadius = 0.0f;
    m_IsFollow = false;
}

}  // namespace game::NerroBattle
