/*
 * Holds the start, the end and the neutral defaults of a fighter that has a place and buffs but no
 * body. InitInternal fills the identity fields and takes a buff component from the pool; Clear
 * undoes this so that the object can be used again. In between, the damage, view and update
 * methods do nothing of their own beyond their patch hook.
 */
#include "battle/weapons/SummonsLogicBase.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/weapons/BulletMethodNumbers.h"
#include "core/util/Exceptions.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::SummonsLogicBase;

// Added to every new summon for its whole life.
constexpr int32_t kSpawnBuffID = 1;

}  // namespace

// Serial, place and side are set before the buff component gets this fighter, so they already hold
// when the first buff is added.
void SummonsLogicBase::InitInternal(int32_t configID, engine::Vector2 pos, EFactionType factionType) {
    HOTFIX_HOOK(Method::InitInternal, void, this, configID, pos, factionType);
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    // Without a registry the summon still starts, with serial 0, the same value Clear leaves.
    m_Srl = registry ? registry->srlGenerator().GenSummonsSrl() : 0;
    m_ConfigID = configID;
    m_Pos = pos;
    m_FactionType = factionType;
    m_BuffCmp = TakePooled<BuffComponent>();
    m_BuffCmp->Init(this);
    m_BuffCmp->AddBuff(kSpawnBuffID, nullptr);
    m_IsExist = true;
}

BattleAttrDataBase* SummonsLogicBase::BattleAttrData() const {
    HOTFIX_HOOK(Method::BattleAttrData, BattleAttrDataBase*, const_cast<SummonsLogicBase*>(this));
    throw NotImplementedException("召唤物不实现IFighter BattleAttrData接口");
}

engine::Vector2 SummonsLogicBase::GetBarrelPos() const {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, const_cast<SummonsLogicBase*>(this));
    throw NotImplementedException("SummonsLogicBase.GetBarrelPos is not implemented");
}

void SummonsLogicBase::OnDamage(DamageInfo damageInfo) { HOTFIX_HOOK(Method::OnDamage, void, this, damageInfo); }

// Adds nobody: resultList keeps what the caller had in it.
void SummonsLogicBase::GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                         ListRecycle<IFighter*>& resultList) {
    HOTFIX_HOOK(Method::GetFightersInView, void, this, relationType, fighterTypes, &resultList);
}

void SummonsLogicBase::Update(int32_t deltaTime) { HOTFIX_HOOK(Method::Update, void, this, deltaTime); }

void SummonsLogicBase::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_AttackPriorityTargetSrl = 0;
    m_HealTargetPrioritySrl = 0;
    // Gives the component up while serial, place and side still have their values; GetBuffCmp
    // returns null from here until the next InitInternal.
    m_BuffCmp.reset();
    m_Srl = 0;
    m_IsExist = false;
    m_ConfigID = 0;
    m_Pos = engine::Vector2::zero();
    m_FactionType = EFactionType::None;
}

}  // namespace game
