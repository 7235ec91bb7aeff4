/*
 * Supplies what the concrete damage checkers share: the bullet they work for, the candidate query,
 * the stealth test and the final overlap test. Candidates come from the registry by faction and
 * target kinds, or, for a relation of Self, from the owner's serial. The query alone does not
 * decide a hit; the checkers still run IsStealthed and CheckCollider on what it returns.
 */
#include "battle/weapons/DamageChecker.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/ISuperWeaponFighter.h"
#include "battle/core/RelationManager.h"
#include "battle/core/ShapeBase.h"
#include "battle/core/SuperWeaponInfo.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/weapons/BulletMethodNumbers.h"
#include "battle/weapons/ECtrlFlag.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::DamageChecker;

IFighter* FindFighter(FighterLogicColletion& registry, uint32_t srl) {
    IFighter* fighter = nullptr;
    return registry.TryGetFighter(srl, fighter) ? fighter : nullptr;
}

}  // namespace

void DamageChecker::Init(const BulletDamageCheckerData& damagerCheckData, BulletLogic* bullet,
                         uint32_t bulletBlackSrl) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletDamageCheckerData*>(&damagerCheckData), bullet,
                bulletBlackSrl);
    m_CheckDamageTargets = TakePooled<ListRecycle<IFighter*>>();
    // Keeps a pointer to the caller's record, so that record must stay alive until Clear.
    m_DamageCheckData = &damagerCheckData;
    m_Bullet = bullet;
    m_BulletBlackSrl = bulletBlackSrl;
}

bool DamageChecker::CheckCollider(IFighter* target) const {
    HOTFIX_HOOK(Method::CheckCollider, bool, const_cast<DamageChecker*>(this), target);
    // The excluded serial is refused before any shape is looked at.
    if (target->Srl() == m_BulletBlackSrl) return false;
    ShapeBase* shape = m_Bullet->Shape();
    // A bullet without a hit shape touches nothing.
    return shape != nullptr && shape->CheckCollider(target->Shape());
}

bool DamageChecker::IsStealthed(IFighter* fighter) {
    // A fighter without a buff component counts as visible.
    const BuffComponent* buffs = fighter->GetBuffCmp();
    return buffs && buffs->HasCtrlFlag(static_cast<int32_t>(ECtrlFlag::Stealth));
}

// The Self branch appends without emptying the list, so callers pass one that is already empty.
void DamageChecker::GetColliderTargets(ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(Method::GetTargets, void, const_cast<DamageChecker*>(this), &list);
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    if (!registry) return;
    const EFactionType faction = RelationManager::CalFaction(m_Bullet->FactionType(), m_Bullet->TargetRelation());
    // The bullet itself is handed over, along with the kinds it may damage, for the registry to
    // filter by.
    if (faction != EFactionType::Self) {
        registry->GetBulletColliderTarget(m_Bullet, faction, m_Bullet->DamageTargetTypes(), list);
        return;
    }
    IFighter* owner = FindFighter(*registry, m_Bullet->OwnerSrl());
    if (!owner) return;
    // An owner that is neither a turret nor a super weapon is its own candidate. For the other two
    // the ship is looked up by serial, and a failed lookup yields null.
    IFighter* candidate = owner;
    if (const auto* turret = dynamic_cast<const ICannonFighter*>(owner)) {
        candidate = FindFighter(*registry, turret->AirShipSrl());
    } else if (const auto* weapon = dynamic_cast<const ISuperWeaponFighter*>(owner)) {
        const SuperWeaponInfo* info = weapon->GetSuperWeaponInfo();
        candidate = info ? FindFighter(*registry, info->FollowShipClientSrl()) : nullptr;
    }
    // With the ship gone nothing is added, and the turret or weapon does not stand in for it.
    if (candidate) list.Add(candidate);
}

void DamageChecker::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Gives up the list taken in Init; a checker needs a new Init before its next use.
    m_CheckDamageTargets.reset();
    m_DamageCheckData = nullptr;
    m_Bullet = nullptr;
    m_BulletBlackSrl = 0;
}

}  // namespace game
