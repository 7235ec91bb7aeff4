/*
 * Lets a bullet go on asking about the fighter that fired it after that fighter is gone. Init
 * takes a snapshot; the getters renew their part of it while IsExist holds and otherwise return
 * the last stored value. The fighter is known by its serial in the battle's registry, and m_Caster
 * is followed only after IsExist has confirmed it. Attack value, fighter type and attributes are
 * taken once, in Init.
 */
#include "battle/weapons/SkillCaster.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::SkillCaster;

// Serial 0 means no fighter and is not looked up. No registry and an unknown serial give null as
// well.
IFighter* FindFighter(uint32_t srl) {
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    IFighter* fighter = nullptr;
    return registry && srl != 0 && registry->TryGetFighter(srl, fighter) ? fighter : nullptr;
}

// The battle's logic time; it moves once per step that runs the fighters.
int32_t StepTime() {
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    return battle.GetFighterLogicCollection() ? battle.GetBattleDurTime() : 0;
}

}  // namespace

void SkillCaster::Init(IFighter* caster) {
    HOTFIX_HOOK(Method::Init, void, this, caster);
    m_Caster = caster;
    // Has to be noted now: once the caster is registered, nothing else tells that it was still
    // being spawned at this point.
    m_IsSpawning = caster && FindFighter(caster->Srl()) != caster;
    m_InitStepTime = StepTime();
    // With a null caster these fields keep what they held before.
    if (caster) {
        m_CasterSrl = caster->Srl();
        m_AttackBaseValue = caster->AttackBaseValue();
        m_FighterType = caster->FighterType();
        m_CannonDir = caster->CannonDir();
        m_BarrelPos = caster->GetBarrelPos();
        m_Pos = caster->Pos();
        m_Dir = caster->Dir();
    }
    if (caster && caster->BattleAttrData()) {
        // A clone, because this object resets what it holds while the fighter keeps its own data.
        m_BattleAttrData.reset(caster->BattleAttrData()->Clone());
    } else {
        // Without a caster or its attributes a default record is used, so readers need no separate
        // case.
        m_BattleAttrData = TakePooled<BattleAttrDataBase>();
        m_BattleAttrData->InitDefault();
    }
}

bool SkillCaster::IsExist() const {
    HOTFIX_HOOK(Method::IsExist, bool, const_cast<SkillCaster*>(this));
    // Asked of the registry by serial: the caster's object may be back in its pool. A caster
    // that was not registered yet (a bullet whose spawn runs its events) is alive for the
    // rest of that step: it cannot end and be recycled before the next one.
    if (!m_Caster) return false;
    IFighter* registered = FindFighter(m_CasterSrl);
    // Another object under the same serial is not this caster.
    if (registered) return registered == m_Caster;
    // A caster still spawning at step time 1200 counts as alive while the time is 1200; at 1216 it
    // must be in the registry.
    return m_IsSpawning && StepTime() == m_InitStepTime;
}

engine::Vector2 SkillCaster::GetPos() {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this);
    // What remains is the position last asked for, not the last one held: asked at (3, 4), then
    // moved to (5, 4) and gone, it still gives (3, 4).
    if (IsExist()) m_Pos = m_Caster->Pos();
    return m_Pos;
}

engine::Vector2 SkillCaster::GetDir() {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this);
    if (IsExist()) m_Dir = m_Caster->Dir();
    return m_Dir;
}

engine::Vector2 SkillCaster::GetCannonDir() {
    HOTFIX_HOOK(Method::GetCannonDir, engine::Vector2, this);
    if (IsExist()) m_CannonDir = m_Caster->CannonDir();
    return m_CannonDir;
}

engine::Vector2 SkillCaster::GetBarrelPos() {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, this);
    if (IsExist()) m_BarrelPos = m_Caster->GetBarrelPos();
    return m_BarrelPos;
}

void SkillCaster::GetAirShipPosAndDir(engine::Vector2& pos, engine::Vector2& dir) {
    HOTFIX_HOOK(Method::GetAirShipPosAndDir, void, this, &pos, &dir);
    // Two lookups by serial, first the turret and then the ship it names. If either fails, or the
    // caster is no cannon, the stored pair is returned, which is zero after Clear.
    if (m_FighterType == EFighterType::Cannon) {
        const auto* turret = dynamic_cast<const ICannonFighter*>(FindFighter(m_CasterSrl));
        if (const IFighter* ship = turret ? FindFighter(turret->AirShipSrl()) : nullptr) {
            m_AirShipPos = ship->Pos();
            m_AirShipDir = ship->Dir();
        }
    }
    pos = m_AirShipPos;
    dir = m_AirShipDir;
}

void SkillCaster::GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                    ListRecycle<IFighter*>& resultList) {
    HOTFIX_HOOK(Method::GetFightersInView, void, this, relationType, fighterTypes, &resultList);
    // With the caster gone resultList is left as it came, not emptied.
    if (IsExist()) m_Caster->GetFightersInView(relationType, fighterTypes, resultList);
}

void SkillCaster::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The fighter is not owned. A null pointer makes IsExist false before serial or time is looked
    // at.
    m_Caster = nullptr;
    m_CasterSrl = 0;
    m_IsSpawning = false;
    m_InitStepTime = 0;
    m_AttackBaseValue = 0;
    m_FighterType = EFighterType::None;
    m_Pos = m_Dir = m_CannonDir = m_BarrelPos = m_AirShipPos = m_AirShipDir = engine::Vector2::zero();
    m_BattleAttrData.reset();
}

}  // namespace game
