/*
 * Implements three ways for a bullet to deal hits. The point-to-point checker tests the bullet's
 * one target and ends the bullet on contact, the piercing checker hits each fighter at most once,
 * and the area checker hits whatever overlaps at a fixed interval. CheckDamage is the entry point
 * of each: it gathers candidates through GetTargets, drops stealthed ones, tests the overlap and
 * reports to the bullet's OnHit.
 */
#include "battle/weapons/DamageCheckers.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/weapons/BulletDamageCheckerData.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/weapons/BulletMethodNumbers.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void Point2PointChecker::GetTargets(ListRecycle<IFighter*>& list) {
    HOTFIX_HOOK(methods::Point2PointChecker::GetTargets, void, this, &list);
    list.Clear();
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    IFighter* target = nullptr;
    // Looked up by serial on each call, so a target that has left the registry simply gives an
    // empty list.
    if (registry && registry->TryGetFighter(m_Bullet->TargetSrl(), target)) {
        list.Add(target);
    }
}

void Point2PointChecker::CheckDamage(int32_t deltaTime) {
    HOTFIX_HOOK(methods::Point2PointChecker::CheckDamage, void, this, deltaTime);
    GetTargets(*m_CheckDamageTargets);
    if (m_CheckDamageTargets->Count() == 0) return;
    IFighter* target = (*m_CheckDamageTargets)[0];
    if (target->Srl() == 0 || IsStealthed(target) || !CheckCollider(target)) return;
    m_Bullet->OnHit(target);
    // OnHit may already have ended the bullet; the test avoids ending it a second time with
    // another reason.
    if (m_Bullet->IsExist()) {
        m_Bullet->SetDisappear(EBulletDisappearReason::AcrossCountZero);
    }
}

void AcrossDamageChecker::GetTargets(ListRecycle<IFighter*>& list) { GetColliderTargets(list); }

void AcrossDamageChecker::CheckDamage(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AcrossDamageChecker::CheckDamage, void, this, deltaTime);
    // The list is null before Init and after Clear.
    if (!m_CheckDamageTargets) {
        Log::d("");
        return;
    }
    m_CheckDamageTargets->Clear();
    GetTargets(*m_CheckDamageTargets);
    const int32_t count = m_CheckDamageTargets->Count();
    for (int32_t i = 0; i < count; ++i) {
        IFighter* candidate = (*m_CheckDamageTargets)[i];
        const auto* bullet = dynamic_cast<const BulletLogic*>(candidate);
        // A candidate that is itself a bullet counts only if its attributes allow it to be
        // attacked.
        if ((bullet && !bullet->BulletAttrData().IsCanAttacked) || IsStealthed(candidate)) continue;
        // The serial set lasts across steps, so a fighter that stays under the shape for ten steps
        // is hit once. The cheap set lookup runs before the shape test.
        if (!m_HitedTargetsHashSet.contains(candidate->Srl()) && CheckCollider(candidate)) {
            m_Bullet->OnHit(candidate);
            m_HitedTargetsHashSet.insert(candidate->Srl());
        }
    }
}

void AcrossDamageChecker::Clear() {
    HOTFIX_HOOK(methods::AcrossDamageChecker::Clear, void, this);
    DamageChecker::Clear();
    // Checkers are pooled: serials left here would make the next bullet pass through those
    // fighters.
    m_HitedTargetsHashSet.clear();
}

void AreaDamageChecker::Init(const BulletDamageCheckerData& damagerCheckData, BulletLogic* bullet,
                             uint32_t bulletBlackSrl) {
    HOTFIX_HOOK(methods::AreaDamageChecker::Init, void, this, const_cast<BulletDamageCheckerData*>(&damagerCheckData),
                bullet, bulletBlackSrl);
    DamageChecker::Init(damagerCheckData, bullet, bulletBlackSrl);
    // Starting at a full interval makes the first CheckDamage deal damage at once instead of after
    // a wait.
    m_Time = damagerCheckData.Interval;
}

void AreaDamageChecker::GetTargets(ListRecycle<IFighter*>& list) { GetColliderTargets(list); }

void AreaDamageChecker::CheckDamage(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AreaDamageChecker::CheckDamage, void, this, deltaTime);
    m_Time += deltaTime;
    if (m_Time >= m_DamageCheckData->Interval) {
        // Subtracting keeps the remainder. With an interval of 500 and steps of 33, the first call
        // reaches 533, deals damage and carries 33 over. One call deals damage once at most,
        // however long the step.
        m_Time -= m_DamageCheckData->Interval;
        DoDamage();
    }
}

void AreaDamageChecker::DoDamage() {
    HOTFIX_HOOK(methods::AreaDamageChecker::DoDamage, void, this);
    // A list of its own for this pass, separate from m_CheckDamageTargets.
    PooledList<IFighter*> candidates = TakePooled<ListRecycle<IFighter*>>();
    GetTargets(*candidates);
    for (int32_t i = 0; i < candidates->Count(); ++i) {
        IFighter* candidate = (*candidates)[i];
        // No record of earlier hits is kept, so a fighter that stays inside is hit again at each
        // interval.
        if (!IsStealthed(candidate) && CheckCollider(candidate)) {
            m_Bullet->OnHit(candidate);
        }
    }
}

void AreaDamageChecker::Clear() {
    HOTFIX_HOOK(methods::AreaDamageChecker::Clear, void, this);
    DamageChecker::Clear();
    m_Time = 0;
}

}  // namespace game
