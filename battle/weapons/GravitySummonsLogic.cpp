/*
 * Runs a stationary field that puts buffs on fighters while they are in range and pulls monsters
 * toward its centre in timed bursts. Each update first refreshes the list of fighters inside, then
 * advances the interval clock that starts a burst, then moves the listed monsters if a burst is
 * running. That list of serials is the shared state: it decides who gains or loses buffs and who
 * is pulled. Init must come before Update, which uses the config row and the pooled lists without
 * testing them.
 */
#include "battle/weapons/GravitySummonsLogic.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IMonsterFighter.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RelationManager.h"
#include "battle/weapons/BulletMethodNumbers.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// The fighter kind's member name, for the log.
const char* KindName(EFighterType type) {
    switch (type) {
        case EFighterType::Monster: return "Monster";
        case EFighterType::AirShip: return "AirShip";
        case EFighterType::Mecha: return "Mecha";
        case EFighterType::Bullet: return "Bullet";
        case EFighterType::Cannon: return "Cannon";
        case EFighterType::VirtualPlayer: return "VirtualPlayer";
        case EFighterType::Summons: return "Summons";
        case EFighterType::SuperWeapon: return "SuperWeapon";
        default: return "None";
    }
}

using Method = methods::GravitySummonsLogic;

FighterLogicColletion* Registry() { return AirShipBattleMgr::Instance().GetFighterLogicCollection(); }

// The field remembers serials, not pointers, so a fighter that has left the registry between
// updates comes back as null here and callers skip it.
IFighter* FindFighter(uint32_t srl) {
    FighterLogicColletion* registry = Registry();
    IFighter* fighter = nullptr;
    return registry && registry->TryGetFighter(srl, fighter) ? fighter : nullptr;
}

}  // namespace

void GravitySummonsLogic::Init(int32_t configID, engine::Vector2 pos, EFactionType factionType) {
    HOTFIX_HOOK(Method::Init, void, this, configID, pos, factionType);
    InitInternal(configID, pos, factionType);
    m_Config = CSV::CSVGravitySummons::Get(configID);
    m_CurLifeTime = m_CurIntervalTime = m_CurAttractTime = 0;
    m_TotalLifeTime = m_Config->iLifeTime;
    m_TotalIntervalTime = m_Config->iIntervalTime;
    m_TotalAttractTime = m_Config->iAttractTime;
    m_OldTargetList = TakePooled<ListRecycle<uint32_t>>();
    m_TargetTypes = TakePooled<ListRecycle<EFighterType>>();
    m_TargetTypes->Add(static_cast<EFighterType>(m_Config->iTargetType));
    m_TargetFaction = RelationManager::CalFaction(m_FactionType, static_cast<ERelationType>(m_Config->iTargetRelation));
}

// The order matters: the pull works on the list refreshed in this same update, and an interval
// that comes due starts its burst at once, not one update later.
void GravitySummonsLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    SummonsLogicBase::Update(deltaTime);
    UpdateLife(deltaTime);
    UpdateInterval(deltaTime);
    UpdateAttract(deltaTime);
}

// Compares the fighters now in range with the serials of the last update. With 7 and 9 listed and
// 9 and 12 found, 12 gains the buffs, 7 loses them and 9 is left alone, so staying inside does not
// add them again.
void GravitySummonsLogic::UpdateLife(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateLife, void, this, deltaTime);
    m_CurLifeTime += deltaTime;
    // Runs before the end-of-life test, so an effect that falls due in the last update is still
    // shown.
    UpdateEffects();
    if (m_CurLifeTime >= m_TotalLifeTime) {
        // Fighters still listed would otherwise keep the buffs, as no later comparison would find
        // them gone.
        for (uint32_t srl : m_OldTargetList->List()) {
            RemoveBuffs(srl);
        }
        m_IsExist = false;
        return;
    }
    FighterLogicColletion* registry = Registry();
    if (!registry) return;
    PooledList<IFighter*> inside = TakePooled<ListRecycle<IFighter*>>();
    registry->GetFightersInRangeByType(m_Pos, m_Config->fRange, m_TargetFaction, m_TargetTypes->List(), *inside, true);
    const std::vector<uint32_t>& old = m_OldTargetList->List();
    for (IFighter* fighter : inside->List()) {
        if (std::find(old.begin(), old.end(), fighter->Srl()) == old.end()) {
            AddBuffs(*fighter);
        }
    }
    for (uint32_t srl : old) {
        const auto& found = inside->List();
        if (std::none_of(found.begin(), found.end(), [srl](const IFighter* f) { return f->Srl() == srl; })) {
            RemoveBuffs(srl);
        }
    }
    // Replaced only after both passes, which need the previous serials to tell who entered and who
    // left.
    m_OldTargetList->Clear();
    for (IFighter* fighter : inside->List()) {
        m_OldTargetList->Add(fighter->Srl());
    }
}

// Each effect is requested once, guarded by its own flag, which is set even when there is no
// presenter. With a start time of 500 and a sustain time of 2000, the start effect comes in the
// first update, the sustain effect from 500 and the remove effect from 2500. The tests are
// independent, so one long update can request several.
void GravitySummonsLogic::UpdateEffects() {
    HOTFIX_HOOK(Method::UpdateEffects, void, this);
    PresenterBridge* bridge = AirShipBattleMgr::Instance().GetPresenterBridge();
    auto show = [this, bridge](bool& shown, int32_t effectID, int32_t effectTime) {
        shown = true;
        if (bridge) bridge->Run(EBattleFieldPresenterFunc::CreateSummonsEffect, effectID, effectTime, m_Pos);
    };
    const CSV::CSVGravitySummons& row = *m_Config;
    if (!m_CreateStartEffect && row.iStartEffect != 0) {
        show(m_CreateStartEffect, row.iStartEffect, row.iStartEffectTime);
    }
    // The sustain effect follows the start effect's id, as the effect rows are authored.
    if (!m_CreateSustainEffect && row.iStartEffect != 0 && m_CurLifeTime >= row.iStartEffectTime) {
        show(m_CreateSustainEffect, row.iSustainEffect, row.iSustainEffectTime);
    }
    if (!m_CreateRemoveEffect && row.iRemoveEffect != 0 &&
        m_CurLifeTime >= row.iStartEffectTime + row.iSustainEffectTime) {
        show(m_CreateRemoveEffect, row.iRemoveEffect, row.iRemoveEffectTime);
    }
}

void GravitySummonsLogic::UpdateInterval(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateInterval, void, this, deltaTime);
    m_CurIntervalTime += deltaTime;
    if (m_CurIntervalTime >= m_TotalIntervalTime) {
        // Subtracting instead of zeroing keeps the remainder: at 950 of 1000, an update of 100
        // leaves 50 toward the next burst. The clock starts at 0, so the first burst comes after
        // one full interval.
        m_CurIntervalTime -= m_TotalIntervalTime;
        // If a burst is still running this changes nothing, because its elapsed time is not reset.
        m_IsAttractRunning = true;
    }
}

// The time is added before the test, so the update that reaches the total ends the burst without
// moving anyone. A total of 300 with updates of 100 pulls at 100 and 200 and stops at 300.
void GravitySummonsLogic::UpdateAttract(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateAttract, void, this, deltaTime);
    if (!m_IsAttractRunning) return;
    m_CurAttractTime += deltaTime;
    if (m_CurAttractTime >= m_TotalAttractTime) {
        m_CurAttractTime = 0;
        m_IsAttractRunning = false;
        return;
    }
    for (uint32_t srl : m_OldTargetList->List()) {
        IFighter* fighter = FindFighter(srl);
        if (!fighter) continue;
        // Only monsters are moved. Other kinds in range still get the buffs, and are logged in
        // each update of a burst.
        auto* monster = dynamic_cast<IMonsterFighter*>(fighter);
        if (!monster) {
            Log::err(fmt::format("引力召唤物不支持对{0}造成影响,目前只对Monster能产生效果",
                                 KindName(fighter->FighterType())));
            continue;
        }
        engine::Vector2 d = m_Pos - monster->Pos();
        const float length = d.magnitude();
        // At the centre there is no direction to pull in, and dividing by a length near 0 would
        // give a useless one, so the monster stays put.
        d = length > 0.00001f ? d / length : engine::Vector2::zero();
        // The factor 0.001 turns milliseconds into seconds: a speed of 2 over 50 ms moves the
        // monster 0.1 toward the centre.
        monster->SetPos(monster->Pos() + ((d * static_cast<float>(deltaTime)) * m_Config->fAttractSpeed) * 0.001f);
    }
}

void GravitySummonsLogic::AddBuffs(IFighter& fighter) const {
    HOTFIX_HOOK(Method::AddBuffs, void, const_cast<GravitySummonsLogic*>(this), &fighter);
    BuffComponent* buffs = fighter.GetBuffCmp();
    if (!buffs || !m_Config->iListBuffs) return;
    for (int32_t buffID : *m_Config->iListBuffs) {
        buffs->AddBuff(buffID, nullptr);
    }
}

// Walks the same configured list as AddBuffs, so what entering added is what leaving removes. A
// fighter that is gone or has no buff component is passed over.
void GravitySummonsLogic::RemoveBuffs(uint32_t srl) const {
    HOTFIX_HOOK(Method::RemoveBuffs, void, const_cast<GravitySummonsLogic*>(this), srl);
    IFighter* fighter = FindFighter(srl);
    BuffComponent* buffs = fighter ? fighter->GetBuffCmp() : nullptr;
    if (!buffs || !m_Config->iListBuffs) return;
    for (int32_t buffID : *m_Config->iListBuffs) {
        buffs->RemoveBuff(buffID);
    }
}

// Dropping the lists matters for reuse, since Init adds its target type to a newly taken one. The
// effect flags go back to false so that the next life shows its effects again.
void GravitySummonsLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    SummonsLogicBase::Clear();
    m_Config.reset();
    m_TotalLifeTime = m_CurLifeTime = 0;
    m_TotalIntervalTime = m_CurIntervalTime = 0;
    m_TotalAttractTime = m_CurAttractTime = 0;
    m_IsAttractRunning = false;
    m_OldTargetList.reset();
    m_TargetTypes.reset();
    m_CreateStartEffect = m_CreateSustainEffect = m_CreateRemoveEffect = false;
}

}  // namespace game
