// A bullet's hit on one target: the damage, its statistics and view, the on-hit buffs,
// the pierce count, the kill announcement and the hit events.

#include <algorithm>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/IFighterVitals.h"
#include "battle/core/IPlaneFighter.h"
#include "battle/core/ISuperWeaponFighter.h"
#include "battle/core/MechaInfo.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/core/PlayerFightInfo.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RandomUtils.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/BulletDamage.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/weapons/BulletMethodNumbers.h"
#include "battle/weapons/ECtrlFlag.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::BulletLogic;

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

// Null when there is no registry or the serial is not registered, so callers must test the result.
IFighter* FindFighter(uint32_t srl) {
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    IFighter* fighter = nullptr;
    return registry && registry->TryGetFighter(srl, fighter) ? fighter : nullptr;
}

// Null when the controller is absent or of another type; otherwise passes on what GetPlayer finds,
// which the callers also test for null.
PlayerFightInfo* PlayerOf(int64_t playerId) {
    auto* players = dynamic_cast<PlayerFightDataCtrl*>(Battle().GetPlayerFightDataCtrl());
    return players ? players->GetPlayer(playerId) : nullptr;
}

// The attributes of a fighter that has none: the defaults.
const BattleAttrDataBase& DefaultAttrs() {
    // Built once, on the first call, and then shared by every fighter without attributes, hence
    // const.
    static const BattleAttrDataBase defaults = [] {
        BattleAttrDataBase attrs;
        attrs.InitDefault();
        return attrs;
    }();
    return defaults;
}

// Returns a reference into the fighter or to the shared defaults; use it at once rather than
// keeping it beyond the fighter's life.
const BattleAttrDataBase& AttrsOf(const IFighter& fighter) {
    const BattleAttrDataBase* attrs = fighter.BattleAttrData();
    return attrs ? *attrs : DefaultAttrs();
}

}  // namespace

// The order matters: damage lands before the buffs, and the kill check and hit events come last,
// so both see the target as the hit left it. Heal skills skip the whole damage branch but still
// apply buffs, use up pierce and run events.
void BulletLogic::OnHit(IFighter* target) {
    HOTFIX_HOOK(Method::OnHit, void, this, target);
    const bool isHeal = m_SkillConfig && m_SkillConfig->iIsHeal != 0;
    if (isHeal) {
        // A turret's heal never lands on the ship that carries it.
        const auto* turret = m_Caster->IsExist() ? dynamic_cast<const ICannonFighter*>(m_Caster->Caster()) : nullptr;
        // Leaves before the buffs and the pierce count, so passing over the carrying ship costs
        // the bullet nothing and triggers no events.
        if (turret && turret->AirShipSrl() == target->Srl()) return;
    } else {
        const DamageInfo info = CalDamage(*m_Caster, target);
        const BuffComponent* buffs = target->GetBuffCmp();
        // Immunity suppresses the damage, its statistics and the view message only; buffs, pierce
        // and events below still happen.
        if (!buffs || !buffs->HasCtrlFlag(static_cast<int32_t>(ECtrlFlag::ImmuneDamage))) {
            target->OnDamage(info);
            // Counts the calculated damage, not what the target actually lost, so a blow larger
            // than the remaining hit points is credited in full.
            StatisticsDamage(info.ShieldDamage + info.HpDamage);
            if (PresenterBridge* bridge = Battle().GetPresenterBridge()) {
                bridge->Run(EBattleFieldPresenterFunc::BulletHitTarget, m_FactionType, m_Srl, m_OwnerSrl, target->Srl(),
                            info);
            }
        }
    }
    ApplyOnHitBuffs(target);
    // A record value below 1 means hits are not counted and never end the bullet here. With
    // m_AcrossCount at 3, the first two hits leave 2 and 1; the third finds before == 1, stores 0
    // and ends the bullet.
    if (m_BulletAttrData->AcrossCount >= 1) {
        const int32_t before = m_AcrossCount;
        m_AcrossCount = std::max(m_AcrossCount - 1, 0);
        if (before <= 1) {
            // Runs the disappear events at once, so on the last hit they precede the kill
            // announcement and the hit events. The code below still uses this bullet's members, so
            // ending it must not clear it.
            SetDisappear(EBulletDisappearReason::AcrossCountZero);
        }
    }
    PostSkillTargetEvent(target);
    // Existence is read here, after damage and buffs, so a target killed by this hit is passed as
    // false.
    ExecuteHitEvent(target, target->IsExist());
}

// Does nothing when the target has no buff component or the bullet lists no buffs for that fighter
// type.
void BulletLogic::ApplyOnHitBuffs(IFighter* target) {
    HOTFIX_HOOK(Method::ApplyOnHitBuffs, void, this, target);
    BuffComponent* buffs = target->GetBuffCmp();
    const ListRecycle<game::BulletAttrData::BuffInfo>* entries = nullptr;
    if (!buffs || !m_BulletAttrData->TryGetBulletBuffs(target->FighterType(), entries) || !entries) return;
    for (const game::BulletAttrData::BuffInfo& entry : entries->List()) {
        // One roll decides a whole entry: with Rate 30, a roll of 29 adds all its BuffIds and a
        // roll of 30 adds none. Entries roll independently, so one hit may apply several.
        if (RandomUtils::RandomRange(0, 100) < entry.Rate) {
            for (int32_t buffID : entry.BuffIds) {
                buffs->AddBuff(buffID, this);
            }
        }
    }
}

void BulletLogic::PostSkillTargetEvent(IFighter* target) {
    HOTFIX_HOOK(Method::PostSkillTargetEvent, void, this, target);
    if (!target->IsExist()) {
        GameEventCenter::Instance().Post(GameEventID::KillTarget, m_OwnerSrl, target->Srl());
    }
}

// Credits only Defense bullets, and only while the owner is still registered; otherwise the damage
// goes uncounted.
void BulletLogic::StatisticsDamage(int32_t damageValue) {
    HOTFIX_HOOK(Method::StatisticsDamage, void, this, damageValue);
    if (m_FactionType != EFactionType::Defense) return;
    IFighter* owner = FindFighter(m_OwnerSrl);
    if (!owner) return;
    const CSV::CSVSkillAttrConfig::Ptr row = CSV::CSVSkillAttrConfig::Get(m_SkillID, m_SkillLevel);
    // The type comes from the skill table by id and level, not from the bullet's own skill record;
    // a missing row gives type 0.
    const auto damageType = static_cast<ESkillDamageType>(row ? row->iDamageType : 0);
    switch (owner->FighterType()) {
        case EFighterType::Cannon:
            if (auto* turret = dynamic_cast<ICannonFighter*>(owner)) {
                if (PlayerFightInfo* player = PlayerOf(turret->PlayerId())) {
                    player->AddAirShipDamage(turret->AirShipSrl(), turret->Srl(), damageValue, damageType);
                }
            }
            break;
        case EFighterType::Mecha: {
            auto* plane = dynamic_cast<IPlaneFighter*>(owner);
            const IPlaneRecord* record = plane ? plane->GetPlaneData() : nullptr;
            const MechaInfo* mecha = record ? record->GetMechaInfo() : nullptr;
            // A player is found only through plane, record and mecha in turn, so plane cannot be
            // null inside this branch.
            if (PlayerFightInfo* player = mecha ? PlayerOf(mecha->PlayerId()) : nullptr) {
                player->AddPlaneDamage(plane->Srl(), damageValue, damageType);
            }
            break;
        }
        case EFighterType::SuperWeapon:
            if (auto* weapon = dynamic_cast<ISuperWeaponFighter*>(owner)) {
                const SuperWeaponInfo* info = weapon->GetSuperWeaponInfo();
                if (PlayerFightInfo* player = info ? PlayerOf(weapon->PlayerId()) : nullptr) {
                    // The damage is booked under the ship the weapon follows, while the player
                    // comes from the weapon itself.
                    player->AddAirShipDamage(info->FollowShipClientSrl(), weapon->Srl(), damageValue, damageType);
                }
            }
            break;
        default: break;
    }
}

// Despite its name, damager is the fighter being hit; its type picks the calculation. Types not
// listed take zero damage, though OnHit still delivers that result and goes on with the hit.
DamageInfo BulletLogic::CalDamage(SkillCaster& attacker, IFighter* damager) {
    HOTFIX_HOOK(Method::CalDamage, DamageInfo, this, &attacker, damager);
    switch (damager->FighterType()) {
        case EFighterType::Monster: return CalDamageAttacker2Monster(attacker, damager);
        case EFighterType::AirShip: return CalDamageAttacker2AirShip(attacker, damager);
        case EFighterType::Mecha: return CalDamageAttacker2Plane(attacker, damager);
        case EFighterType::Bullet: return CalDamageAttacker2Bullet();
        default: return DamageInfo{0, 0};
    }
}

DamageInfo BulletLogic::CalDamageAttacker2AirShip(SkillCaster& attacker, IFighter* damager) {
    HOTFIX_HOOK(Method::CalDamageAttacker2AirShip, DamageInfo, this, &attacker, damager);
    const auto* vitals = dynamic_cast<const IFighterVitals*>(damager);
    // A target without vitals is calculated with shield 0 and max hp 0.
    return CalDamageOn(attacker, damager, vitals ? vitals->Shield() : 0, vitals ? vitals->MaxHp() : 0);
}

DamageInfo BulletLogic::CalDamageAttacker2Plane(SkillCaster& attacker, IFighter* damager) {
    HOTFIX_HOOK(Method::CalDamageAttacker2Plane, DamageInfo, this, &attacker, damager);
    const auto* vitals = dynamic_cast<const IFighterVitals*>(damager);
    // Shield is fixed at 0, so a plane's shield plays no part even if its vitals report one.
    return CalDamageOn(attacker, damager, 0, vitals ? vitals->MaxHp() : 0);
}

DamageInfo BulletLogic::CalDamageAttacker2Monster(SkillCaster& attacker, IFighter* damager) {
    HOTFIX_HOOK(Method::CalDamageAttacker2Monster, DamageInfo, this, &attacker, damager);
    const auto* vitals = dynamic_cast<const IFighterVitals*>(damager);
    return CalDamageOn(attacker, damager, vitals ? vitals->Shield() : 0, vitals ? vitals->MaxHp() : 0);
}

DamageInfo BulletLogic::CalDamageAttacker2Bullet() {
    HOTFIX_HOOK(Method::CalDamageAttacker2Bullet, DamageInfo, this);
    // Ignores attributes, crit and distance; the total of 1 is also what the statistics receive.
    return DamageInfo{0, 1};
}

DamageInfo BulletLogic::CalDamageOn(SkillCaster& attacker, IFighter* damager, int32_t shield, int32_t maxHp) {
    HOTFIX_HOOK(Method::CalDamageOn, DamageInfo, this, &attacker, damager, shield, maxHp);
    const BattleAttrDataBase& attackerAttrs = attacker.GetBattleAttrData();
    const BattleAttrDataBase& damagerAttrs = AttrsOf(*damager);
    // Crit chance is handed over from two sources, the bullet's skill record and the config row;
    // without a row the latter is 0.
    const float critScale = BulletDamage::GetCritDamageScale(
        m_SkillAttrData->CritChance, m_SkillConfig ? m_SkillConfig->iCritChance : 0, attackerAttrs, damagerAttrs);
    const float deepenScale =
        BulletDamage::GetDamageDeepenScale(attackerAttrs, damagerAttrs, m_SkillAttrData->DamageType);
    const BuffComponent* buffs = damager->GetBuffCmp();
    const float buffReducePct = buffs ? static_cast<float>(buffs->CalDamageScale()) : 0.0f;
    // Distance runs from the attacker to the target, not from the bullet, and stays squared: an
    // offset of (3, 4) passes 25, not 5.
    const engine::Vector2 d = attacker.GetPos() - damager->Pos();
    const float disSqr = d.x * d.x + d.y * d.y;
    const BulletDamage damage(BulletDamageSource{m_SkillConfig ? m_SkillConfig->iDamagePPTBase : 0,
                                                 m_SkillAttrData.get(), m_BulletAttrData.get(), Battle().IsSkipping()});
    return damage.CalDamageValue(disSqr, attacker.AttackBaseValue(), shield, 0, maxHp, buffReducePct, critScale,
                                 deepenScale);
}

}  // namespace game
