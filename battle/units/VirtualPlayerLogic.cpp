/*
 * Runs a player who has no ship of their own but uses skills in the battle. Init takes pooled buff
 * and skill components and picks a ship to ride on where the battle type calls for one. Each
 * Update advances the components, copies the ridden ship's position and heading, and then uses a
 * skill, either chosen automatically or by key. Clear gives up the components and the ship, and
 * Update copes with their absence.
 */
#include "battle/units/VirtualPlayerLogic.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/RelationManager.h"
#include "battle/units/ModeMethodNumbers.h"
#include "battle/weapons/BodilessFighterSteps.h"
#include "core/util/Exceptions.h"
#include "platform/engine/Input.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::VirtualPlayerLogic;

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

}  // namespace

void VirtualPlayerLogic::Init(const VirtualPlayerInfo& info, uint32_t srl, float viewRange) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<VirtualPlayerInfo*>(&info), srl, viewRange);
    m_Srl = srl;
    m_FactionType = info.FactionType;
    m_AttackBaseValue = info.Attack;
    m_CosmictreasureList = info.Cosmictreasures;
    m_ViewRange = viewRange;
    // Read before SetFollow runs at the end of Init, which decides by battle type and faction
    // whether and where to ride.
    m_BattleType = Battle().BattleType();
    m_IsAutoUseSkill = false;
    m_BuffComp = TakePooled<BuffComponent>();
    m_BuffComp->Init(this);
    m_SkillComp = TakePooled<SkillComponent>();
    m_SkillComp->Init(this, &info.Skills);
    m_SkillComp->InitAfterCardModify();
    SetFollow();
}

void VirtualPlayerLogic::SetAutoUseSkill(bool isAuto) {
    HOTFIX_HOOK(Method::SetAutoUseSkill, void, this, isAuto);
    m_IsAutoUseSkill = isAuto;
}

bool VirtualPlayerLogic::UseSkillByID(int32_t skillID) {
    HOTFIX_HOOK(Method::UseSkillByID, bool, this, skillID);
    return UseCoolSkill(m_SkillComp.get(), skillID);
}

void VirtualPlayerLogic::SetFollow() {
    HOTFIX_HOOK(Method::SetFollow, void, this);
    // The old ship is dropped first, so each early return leaves the player riding on nothing and
    // not on a stale pointer.
    m_Follow = nullptr;
    m_FollowSrl = 0;
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    if (!RidesOnShip(m_BattleType) || registry == nullptr) {
        return;
    }
    // An attacker rides the enemy main ship, any other faction the self one. If that ship is
    // absent, a random ship of the player's own faction stands in, and if there is none either,
    // nothing is followed.
    IFighter* ship =
        m_FactionType == EFactionType::Attacker ? registry->GetEnemyMainAirShip() : registry->GetSelfMainAirShip();
    if (ship == nullptr) {
        ship = registry->GetRandomAirShip(m_FactionType);
    }
    if (ship != nullptr) {
        m_Follow = ship;
        // Kept beside the pointer so that Update can check both when it asks whether the ship has
        // left.
        m_FollowSrl = ship->Srl();
    }
}

int32_t VirtualPlayerLogic::ConfigID() const {
    HOTFIX_HOOK(Method::ConfigID, int32_t, const_cast<VirtualPlayerLogic*>(this));
    throw NotImplementedException("VirtualPlayer 不实现ConfigID");
}

void VirtualPlayerLogic::OnDamage(DamageInfo damageInfo) {
    HOTFIX_HOOK(Method::OnDamage, void, this, damageInfo);
    throw NotImplementedException("VirtualPlayer不实现OnDamage");
}

void VirtualPlayerLogic::GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                           ListRecycle<IFighter*>& resultList) {
    HOTFIX_HOOK(Method::GetFightersInView, void, this, relationType, &resultList);
    // Without a registry the result list is left as the caller passed it.
    if (FighterLogicColletion* registry = Battle().GetFighterLogicCollection()) {
        registry->GetFightersInRangeByType(m_Pos, m_ViewRange, RelationManager::CalFaction(m_FactionType, relationType),
                                           fighterTypes, resultList, true);
    }
}

void VirtualPlayerLogic::Update(int32_t ms) {
    HOTFIX_HOOK(Method::Update, void, this, ms);
    if (m_BuffComp) {
        m_BuffComp->Update(ms);
    }
    if (m_SkillComp) {
        m_SkillComp->Update(ms);
    }
    if (RidesOnShip(m_BattleType)) {
        // Checked before the position is read, so a replacement is picked within the same update.
        // If none is found, the last position and heading remain.
        if (FollowedShipLeft(m_Follow, m_FollowSrl)) {
            SetFollow();
        }
        if (m_Follow != nullptr) {
            m_Pos = m_Follow->Pos();
            m_Dir = m_Follow->Dir();
        }
    }
    // The switch takes effect in this same update, since the flag is read further down.
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha0)) {
        m_IsAutoUseSkill = !m_IsAutoUseSkill;
    }
    if (!m_SkillComp) {
        return;
    }
    if (m_IsAutoUseSkill) {
        int32_t skillID = 0;
        if (m_SkillComp->TryGetValidSkillInfo(skillID)) {
            m_SkillComp->UseSkillByIDAutoSelectTarget(skillID);
        }
        // Automatic use ends the update here, so the number keys have no effect while it is on,
        // even when no skill was ready.
        return;
    }
    const int32_t treasure = ChosenTreasure();
    // The choice counts from 1 and 0 means no key. With three treasures, key 3 takes index 2,
    // while key 4 fails the size test and does nothing.
    if (treasure > 0 && static_cast<int32_t>(m_CosmictreasureList.size()) >= treasure) {
        UseSkillByID(m_CosmictreasureList[static_cast<size_t>(treasure - 1)].SkillID);
    }
}

int32_t VirtualPlayerLogic::ChosenTreasure() {
    HOTFIX_HOOK(Method::ReadKeys, int32_t);
    // The first key counts only in the frame it goes down, whereas the other four count for as
    // long as they are held. It is tested first, so it wins when several are pressed.
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) {
        return 1;
    }
    constexpr engine::KeyCode held[] = {engine::KeyCode::Alpha2, engine::KeyCode::Alpha3, engine::KeyCode::Alpha4,
                                        engine::KeyCode::Alpha5};
    for (int32_t i = 0; i < 4; ++i) {
        if (engine::Input::GetKey(held[i])) {
            // Index 0 is key 2, hence the shift: Alpha4 is at index 2 and gives 4. The lowest held
            // key wins.
            return i + 2;
        }
    }
    return 0;
}

void VirtualPlayerLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_AttackPriorityTargetSrl = 0;
    m_HealTargetPrioritySrl = 0;
    m_IsAutoUseSkill = false;
    // Released in the reverse of the order in which Init takes them, the skills before the buffs.
    m_SkillComp.reset();
    m_BuffComp.reset();
    m_Follow = nullptr;
    m_BattleType = EBattleType::None;
    m_FollowSrl = 0;
}

}  // namespace game
