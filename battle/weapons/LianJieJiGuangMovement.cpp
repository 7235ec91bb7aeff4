/*
 * Keeps a laser stretched from the caster's barrel to one target and looks for another when that
 * one is lost. Each GetPos first settles the target, restarts the growth if it changed, then
 * updates the drawn beam and the hit rectangle, and reports the barrel as the bullet's position.
 * No target pointer is kept between steps: it is looked up from the bullet's target serial, so a
 * ResetTarget on the bullet takes effect at the next lookup.
 */
#include "battle/weapons/LianJieJiGuangMovement.h"

#include <vector>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IFighter.h"
#include "battle/core/IPlaneFighter.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RectShape.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillAttrData.h"
#include "battle/weapons/SkillCaster.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/util/Arithmetic.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::LianJieJiGuangMovement;

namespace {

// The barrel without the bullet's local offset; the bullet's position without a caster.
engine::Vector2 BarrelPos(const IMovingBullet& bullet) {
    SkillCaster* caster = bullet.Caster();
    return caster != nullptr ? caster->GetBarrelPos() : bullet.Pos();
}

// Where the ray from the barrel toward the target meets its hit shape; the target's
// position when the ray misses or it has no shape.
engine::Vector2 BeamEnd(IFighter& target, engine::Vector2 barrel) {
    const engine::Vector2 targetPos = target.Pos();
    const Ray ray(barrel, (targetPos - barrel).normalized(), (barrel - targetPos).magnitude());
    engine::Vector2 point;
    ShapeBase* shape = target.Shape();
    return shape != nullptr && shape->RayCast(ray, point) ? point : targetPos;
}

// The event carries the serials of the owner and the target, not that of the bullet.
void PostTargetChanged(const IMovingBullet& bullet, const IFighter& target) {
    GameEventCenter::Instance().Post(GameEventID::BulletTargetChanged, bullet.OwnerSrl(), target.Srl());
}

}  // namespace

void LianJieJiGuangMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_AttackRange = bullet->SkillAttrData().AttackRange;
    ShapeBase* shape = bullet->Shape();
    if (shape != nullptr && shape->ShapeType() == EShapeType::Rect) {
        // The downcast is valid only because the shape type was checked just above. For another
        // shape UpdateMove still draws the beam but sizes no hit area.
        m_Shape = static_cast<RectShape*>(shape);
    } else {
        Log::err(fmt::format("linking laser of bullet {0} needs a rectangle hit shape (track {1})", bullet->Srl(),
                             moveData.MoveID));
    }
    // Comes last because it needs the bullet, speed and range, and may already switch the target
    // or end the bullet.
    ResetMove();
}

engine::Vector2 LianJieJiGuangMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    // True only after a switch. If no target was found, the bullet has been told to disappear and
    // UpdateMove returns without drawing.
    if (CheckChangeTarget()) ResetMove();
    UpdateMove(deltaTime);
    return BarrelPos(*m_Bullet);
}

void LianJieJiGuangMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_AttackRange = 0;
    m_Bullet = nullptr;
    m_MoveSpeed = 0.0f;
    m_TotalTime = 0.0f;
    m_CurTime = 0.0f;
    m_Shape = nullptr;
}

void LianJieJiGuangMovement::ResetMove() {
    HOTFIX_HOOK(Method::ResetMove, void, this);
    IFighter* target = nullptr;
    // If the current target is gone, CheckChangeTarget may write a new serial into the bullet, and
    // the second lookup then fetches that fighter.
    if (!TryGetSkillTarget(target) && CheckChangeTarget()) TryGetSkillTarget(target);
    m_CurTime = 0.0f;
    if (target == nullptr) {
        m_TotalTime = 0.0f;
        return;
    }
    const engine::Vector2 barrel = BarrelPos(*m_Bullet);
    // In seconds, measured to the hit point and not to the target's centre: 12 units at speed 24
    // take 0.5.
    m_TotalTime = (barrel - BeamEnd(*target, barrel)).magnitude() / m_MoveSpeed;
}

void LianJieJiGuangMovement::UpdateMove(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateMove, void, this, deltaTime);
    IFighter* target = nullptr;
    if (!TryGetSkillTarget(target)) return;
    const engine::Vector2 barrel = BarrelPos(*m_Bullet);
    engine::Vector2 end = target->Pos();
    if (target->Shape() == nullptr) {
        Log::err(fmt::format("连接激光目标Shape为空 {0}", target->Srl()));
    } else {
        end = BeamEnd(*target, barrel);
    }
    m_CurTime = static_cast<float>(deltaTime) * 0.001f + m_CurTime;
    // A total time of 0 counts as fully grown, which avoids dividing by it. With 0.5 s in total
    // and 0.1 s elapsed the share is 0.2, so a beam of 12 units reaches 2.4. The share applies to
    // the end point of this step, so a moving target stretches the beam without restarting it.
    const float grown = m_TotalTime == 0.0f ? 1.0f : engine::Mathf::Clamp(m_CurTime / m_TotalTime, 0.0f, 1.0f);
    const engine::Vector2 tip = barrel + (end - barrel) * grown;
    if (PresenterBridge* bridge = AirShipBattleMgr::Instance().GetPresenterBridge()) {
        bridge->Run(EBattleFieldPresenterFunc::BulletJiGuangSyncPos, m_Bullet->Srl(), barrel, tip);
    }
    // Placed after the view call, so a bullet without a rectangle still shows its beam.
    if (m_Shape == nullptr) return;
    m_Shape->SetHeight((barrel - tip).magnitude());
    m_Shape->SetDir((target->Pos() - barrel).normalized());
    // Follows both shape changes, so the refresh comes after the rectangle has its new height and
    // direction.
    movement::RefreshGrid(*m_Bullet);
}

// False covers two cases, a target that still holds and a bullet that has just been ended; callers
// tell them apart by looking the target up again.
bool LianJieJiGuangMovement::CheckChangeTarget() {
    HOTFIX_HOOK(Method::CheckChangeTarget, bool, this);
    IFighter* target = nullptr;
    if (TryGetSkillTarget(target)) {
        PostTargetChanged(*m_Bullet, *target);
        return false;
    }
    if (TryFindNewTarget(target)) {
        m_Bullet->ResetTarget(target->Srl());
        PostTargetChanged(*m_Bullet, *target);
        return true;
    }
    m_Bullet->SetDisappear(EBulletDisappearReason::NoTarget);
    return false;
}

bool LianJieJiGuangMovement::TryGetSkillTarget(IFighter*& target) {
    HOTFIX_HOOK(Method::TryGetSkillTarget, bool, this);
    target = movement::FindFighter(m_Bullet->TargetSrl());
    // For this kind being registered is not enough: it must also be alive, and one that is not an
    // IPlaneFighter counts as lost. The out parameter is null whenever the result is false.
    if (target != nullptr && target->FighterType() == EFighterType::Mecha) {
        const auto* plane = dynamic_cast<const IPlaneFighter*>(target);
        if (plane == nullptr || !plane->IsAlive()) target = nullptr;
    }
    return target != nullptr;
}

bool LianJieJiGuangMovement::TryFindNewTarget(IFighter*& target) {
    HOTFIX_HOOK(Method::TryFindNewTarget, bool, this);
    target = nullptr;
    SkillCaster* caster = m_Bullet->Caster();
    // Without a caster there is no view to search, so a lost target ends the bullet.
    if (caster == nullptr) return false;
    const game::SkillAttrData& skill = m_Bullet->SkillAttrData();
    // A static empty list gives the reference below something that outlives the call when the
    // skill names no target types.
    static const std::vector<EFighterType> kNoKinds;
    const std::vector<EFighterType>& kinds = skill.TargetTypes ? skill.TargetTypes->List() : kNoKinds;
    PooledList<IFighter*> inView = TakePooled<ListRecycle<IFighter*>>();
    caster->GetFightersInView(skill.RelationType, kinds, *inView);
    const engine::Vector2 casterPos = caster->GetPos();
    // Squared to match sqrMagnitude and spare a root: a range of 300 is compared as 90000. The
    // distance runs from the caster's position, not the barrel, and a fighter exactly at the range
    // is not taken.
    const float range = static_cast<float>(WrapMul(m_AttackRange, m_AttackRange));
    for (IFighter* fighter : inView->List()) {
        if ((fighter->Pos() - casterPos).sqrMagnitude() < range) {
            target = fighter;
            return true;
        }
    }
    return false;
}

}  // namespace game
