/*
 * Turns two game events into a running skill-point total. A monster's death is valued through the
 * lookup callback, a round's start from its config row and the pooled gain parameters; both end in
 * AddSp, which posts the result. Init has to run first, since it takes the parameters and
 * subscribes the handlers; Dispose undoes both.
 */
#include "battle/weapons/SPCtrl.h"

#include <utility>

#include "battle/weapons/SkillPointMethodNumbers.h"
#include "config/tables/CSVRoundConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {
using Method = methods::SPCtrl;
}  // namespace

SPCtrl::SPCtrl(MonsterSpLookup monsterSp) : m_MonsterSp(std::move(monsterSp)) {}

SPCtrl::~SPCtrl() {
    // Destroyed without Dispose (the battle torn down in a hurry): the handlers must not
    // outlive this object. The pools may already be gone, so the data is deleted.
    UnRegisterEvents();
    // Null after Dispose, and then the delete does nothing.
    delete m_SPGetData;
}

void SPCtrl::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    // An object already held is kept, so a repeated Init takes no second one from the pool; its
    // values are zeroed either way.
    if (m_SPGetData == nullptr) {
        m_SPGetData = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<game::SPCtrlData>();
    }
    m_SPGetData->Init();
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::MonsterDead, ENGINE_DELEGATE(this, &SPCtrl::OnMonsterDead));
    events.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(this, &SPCtrl::OnRoundStart));
}

void SPCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // No BattleSPChange is posted for this reset.
    m_SP = 0;
    UnRegisterEvents();
    if (m_SPGetData != nullptr) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(m_SPGetData);
        // The pool has the object now; a pointer left here would be deleted by the destructor.
        m_SPGetData = nullptr;
    }
}

// Called by Dispose and again by the destructor, so it must bear running twice.
void SPCtrl::UnRegisterEvents() {
    HOTFIX_HOOK(Method::UnRegisterEvents, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::MonsterDead, ENGINE_DELEGATE(this, &SPCtrl::OnMonsterDead));
    events.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(this, &SPCtrl::OnRoundStart));
}

void SPCtrl::OnMonsterDead(uint32_t monsterSrl) {
    HOTFIX_HOOK(Method::OnMonsterDead, void, this, monsterSrl);
    // Calling an empty std::function throws, hence the test. An unknown serial adds nothing and
    // posts nothing.
    const std::optional<int32_t> sp = m_MonsterSp ? m_MonsterSp(monsterSrl) : std::nullopt;
    if (sp) {
        AddSp(*sp);
    }
}

void SPCtrl::OnRoundStart(int32_t roundID) {
    HOTFIX_HOOK(Method::OnRoundStart, void, this, roundID);
    if (const std::optional<int32_t> gain = RoundGain(roundID)) {
        AddSp(*gain);
    }
}

std::optional<int32_t> SPCtrl::RoundGain(int32_t roundID) const {
    HOTFIX_HOOK(Method::RoundGain, std::optional<int32_t>, const_cast<SPCtrl*>(this), roundID);
    const CSV::CSVRoundConfig::Ptr round = CSV::CSVRoundConfig::Get(roundID);
    if (!round) {
        engine::Debug::LogErrorFormat("SPCtrl: {0} has no row {1}; the round gives no skill points",
                                      CSV::CSVRoundConfig::TypeName(), roundID);
        return std::nullopt;
    }
    if (m_SPGetData == nullptr) {
        return std::nullopt;
    }
    const int32_t points = m_SPGetData->RoundSp + round->iExtraSp;
    // RoundSp 10, iExtraSp 5 and SPEffeciency 2500 give a factor of 1.25 and 1.25 x 15 = 18.75,
    // floored to 18.
    const float factor = static_cast<float>(m_SPGetData->SPEffeciency) * 0.0001f + 1.0f;
    const float gain = factor * static_cast<float>(points);
    // Converting a float outside the int32_t range is undefined, so it is caught first. The upper
    // bound is exclusive because 2147483647 has no exact float and would round up to 2147483648.
    if (!(gain >= -2147483648.0f && gain < 2147483648.0f)) {
        engine::Debug::LogErrorFormat(
            "SPCtrl: round {0} would give {1} skill points, past a 32-bit count; it gives none", roundID, gain);
        return std::nullopt;
    }
    return engine::Mathf::FloorToInt(gain);
}

void SPCtrl::AddSp(int32_t gain) {
    HOTFIX_HOOK(Method::AddSp, void, this, gain);
    m_SP += gain;
    // Listeners get the new total, not the gain, and a gain of 0 is posted too.
    GameEventCenter::Instance().Post(GameEventID::BattleSPChange, m_SP);
}

}  // namespace game
