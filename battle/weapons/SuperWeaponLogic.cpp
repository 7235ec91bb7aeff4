/*
 * Runs a weapon that rides on an air ship and casts through its own skill component. Init binds it
 * to its record, ship, serial and buffs, and adds skills only if the record has its own. Each
 * Update advances buffs and skills, then copies the ship's place, then lets the automatic mode
 * cast. The ship is held as a plain pointer together with its serial, and SetFollow sets both.
 */
#include "battle/weapons/SuperWeaponLogic.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/IMotherShip.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/core/PlayerFightInfo.h"
#include "battle/core/RelationManager.h"
#include "battle/weapons/BodilessFighterSteps.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "core/util/Exceptions.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::SuperWeaponLogic;

// Added to every new bullet, summon, super weapon and plane.
constexpr int32_t kSpawnBuffID = 1;

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

}  // namespace

void SuperWeaponLogic::Init(const SuperWeaponInfo& data) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<SuperWeaponInfo*>(&data));
    // Must come before SetFollow, which reads the ship's serial from this record.
    m_SuperWeaponInfo = &data;
    m_IsExist = true;
    SetFollow();
    m_SoundGirlConfig = CSV::CSVSoundGirlConfig::Get(data.SuperWeaponId);
    m_BattleType = Battle().BattleType();
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    m_Srl = registry ? registry->srlGenerator().GenAirShipSrl() : 0;
    // Needs both the ship from SetFollow and the new serial. The cast gives null for no ship as
    // well as for one that is no mother ship, and then nothing is registered.
    if (auto* mother = dynamic_cast<IMotherShip*>(m_Follow)) {
        mother->RegisterSuperWeapon(m_Srl);
    }
    m_FactionType = data.FactionType;
    m_BuffComp = TakePooled<BuffComponent>();
    m_BuffComp->Init(this);
    m_BuffComp->AddBuff(kSpawnBuffID, nullptr);
    m_PlayerId = data.PlayerId;
    m_AirShipSrl = data.FollowShipClientSrl();
    // A marker weapon ends here: it has no skill component, its automatic mode stays off and the
    // player's data is not told of it.
    if (!data.IsOwnSkill()) return;
    m_SkillComp = TakePooled<SkillComponent>();
    m_SkillComp->InitBySkillAttrId(this, data.SkillAttrId, data.SubSkillIds);
    m_IsAutoUseSkill = true;
    auto* players = dynamic_cast<PlayerFightDataCtrl*>(Battle().GetPlayerFightDataCtrl());
    if (PlayerFightInfo* player = players ? players->GetPlayer(m_PlayerId) : nullptr) {
        // ConfigID reads the config row loaded above, and gives 0 if there is none.
        player->SetSuperWeaponLogic(m_AirShipSrl, m_Srl, ConfigID());
    }
}

void SuperWeaponLogic::SetFollow() {
    HOTFIX_HOOK(Method::SetFollow, void, this);
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    m_Follow = registry ? registry->GetAirShipBySrl(m_SuperWeaponInfo->FollowShipClientSrl()) : nullptr;
    // Kept beside the pointer so that Update can check whether the pointer still means the same
    // ship.
    m_FollowSrl = m_Follow ? m_Follow->Srl() : 0;
    if (m_Follow) {
        m_Pos = m_Follow->Pos();
        m_Dir = m_Follow->Dir();
    }
}

bool SuperWeaponLogic::UseSkillByID(int32_t skillID) {
    HOTFIX_HOOK(Method::UseSkillByID, bool, this, skillID);
    return UseCoolSkill(m_SkillComp.get(), skillID);
}

int32_t SuperWeaponLogic::ConfigID() const { return m_SoundGirlConfig ? m_SoundGirlConfig->iID : 0; }

int32_t SuperWeaponLogic::AttackBaseValue() const { return m_SoundGirlConfig ? m_SoundGirlConfig->iAttack : 0; }

// The attributes are the ship's own, not a copy, so they are null while no ship is followed.
BattleAttrDataBase* SuperWeaponLogic::BattleAttrData() const { return m_Follow ? m_Follow->BattleAttrData() : nullptr; }

void SuperWeaponLogic::OnDamage(DamageInfo) {
    throw InvalidOperationException("SuperWeaponLogic.OnDamage is not implemented");
}

void SuperWeaponLogic::GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                         ListRecycle<IFighter*>& resultList) {
    HOTFIX_HOOK(Method::GetFightersInView, void, this, relationType);
    const EFactionType faction = RelationManager::CalFaction(m_FactionType, relationType);
    // Self means the carrying ship alone; fighterTypes is not consulted, and without a ship
    // nothing is added.
    if (faction == EFactionType::Self) {
        if (m_Follow) resultList.Add(m_Follow);
        return;
    }
    if (FighterLogicColletion* registry = Battle().GetFighterLogicCollection()) {
        registry->GetFightersInRangeByType(m_Pos, m_ViewRange, faction, fighterTypes, resultList, true);
    }
}

// Needs a finished Init: the buff component is used without a null test.
void SuperWeaponLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    m_BuffComp->Update(deltaTime);
    if (m_SkillComp) m_SkillComp->Update(deltaTime);
    if (RidesOnShip(m_BattleType) && m_Follow) {
        if (FollowedShipLeft(m_Follow, m_FollowSrl)) SetFollow();
        // Tested again because SetFollow may have found no ship. The weapon then keeps its last
        // place and direction, and later steps skip this block, so they do not search again.
        if (m_Follow) {
            m_Pos = m_Follow->Pos();
            m_Dir = m_Follow->Dir();
        }
    }
    // Runs after the move, so an automatic cast finds Pos and GetBarrelPos at the ship's place of
    // this step.
    if (m_IsAutoUseSkill && m_SkillComp) m_SkillComp->SuperWeaponAutoUseSkill();
}

void SuperWeaponLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Init sets this flag only for a weapon with its own skill, so a marker built from the same
    // pooled object would otherwise inherit it.
    m_IsAutoUseSkill = false;
    m_SkillComp.reset();
    m_BuffComp.reset();
    m_Follow = nullptr;
    m_BattleType = EBattleType::None;
    m_FollowSrl = 0;
}

}  // namespace game
