/*
 * Decides when one reinforcement ship joins the battle, and spawns it. Init reads a condition id
 * from the level's text and ConditionBase::Create turns that id's row into a condition object.
 * Update polls the object until it first holds, then Reinforce spawns the ship and sets up its
 * card control. A text without an id, or a row of no known type, leaves the condition null, which
 * Update treats as not met.
 */
#include "battle/units/EnemyAidCMD.h"

#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/units/ModeCtrlBase.h"
#include "battle/units/ModeMethodNumbers.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::EnemyAidCMD;
using ConditionMethod = methods::ConditionBase;

constexpr int32_t kHpCondition = 1;
constexpr int32_t kTimeCondition = 2;

// The condition id of the index-th reinforcement text of the level; 0 (logged) when the
// text names none.
int32_t ConditionIdOf(int32_t dungeonID, int32_t index) {
    CSV::CSVFreedomBattleDungeon::Ptr dungeon = CSV::CSVFreedomBattleDungeon::Get(dungeonID);
    const std::vector<std::string>* texts =
        dungeon && dungeon->sListReinforceShip ? &*dungeon->sListReinforceShip : nullptr;
    if (texts == nullptr || index < 0 || static_cast<size_t>(index) >= texts->size()) {
        engine::Debug::LogErrorFormat("EnemyAidCMD: CSVFreedomBattleDungeon {0} has no reinforcement text {1}",
                                      dungeonID, index);
        // Zero tells Init that there is no condition, so an id written as 0 in the text also
        // creates none.
        return 0;
    }
    // A text such as "5#6#7#12" yields condition id 12; parts after the fourth are ignored.
    const std::vector<std::string> parts = Split((*texts)[static_cast<size_t>(index)], '#');
    int32_t conditionID = 0;
    if (parts.size() < 4 || !TryParseInt(parts[3], conditionID)) {
        engine::Debug::LogErrorFormat(
            "EnemyAidCMD: the reinforcement text \"{0}\" of CSVFreedomBattleDungeon {1} "
            "names no condition",
            (*texts)[static_cast<size_t>(index)], dungeonID);
        return 0;
    }
    return conditionID;
}

// The integer parts of a condition text; false when one is not a number.
bool ParseParams(const CSV::CSVFreedomBattleEnemyAid& cfg, std::vector<int32_t>& values) {
    // "3#50" fills the list with 3 and 50. Numbers read before a bad part stay in the list, so a
    // caller has to test the return value before using them.
    for (const std::string& part : Split(cfg.sConditionParam.value_or(""), '#')) {
        int32_t value = 0;
        if (!TryParseInt(part, value)) {
            engine::Debug::LogErrorFormat("EnemyAidCMD: CSVFreedomBattleEnemyAid {0} has a malformed parameter \"{1}\"",
                                          cfg.iReinforceID, cfg.sConditionParam.value_or(""));
            return false;
        }
        values.push_back(value);
    }
    return true;
}

}  // namespace

void EnemyAidCMD::ConditionBase::Create(int32_t conditionID, std::unique_ptr<ConditionBase>& made) {
    HOTFIX_HOOK(ConditionMethod::Create, void, conditionID, made);
    // Cleared first, so the caller does not keep an earlier condition when the row turns out to be
    // missing or unknown.
    made.reset();
    CSV::CSVFreedomBattleEnemyAid::Ptr cfg = CSV::CSVFreedomBattleEnemyAid::Get(conditionID);
    if (cfg && cfg->iConditionType == kHpCondition) {
        made = std::make_unique<AirShipHpCondition>();
    } else if (cfg && cfg->iConditionType == kTimeCondition) {
        made = std::make_unique<BattleTimeCondition>();
    } else {
        engine::Debug::LogErrorFormat(
            "EnemyAidCMD: the condition {0} is missing or of an unknown type; its reinforcement never comes",
            conditionID);
        return;
    }
    // Init is virtual: the new object reads the row's parameters in the way of its own type.
    made->Init(std::move(cfg));
}

void EnemyAidCMD::ConditionBase::Init(CSV::CSVFreedomBattleEnemyAid::Ptr cfg) {
    HOTFIX_HOOK(ConditionMethod::Init, void, this, cfg);
    m_Cfg = std::move(cfg);
}

// For a value of 45.5 and a threshold of 50, symbols 2 and 4 hold while 1, 3 and 5 do not. Without
// a row the symbol counts as 0, which does not hold.
bool EnemyAidCMD::ConditionBase::Compare(double value, double threshold) const {
    HOTFIX_HOOK(ConditionMethod::Compare, bool, const_cast<ConditionBase*>(this), value, threshold);
    switch (m_Cfg ? m_Cfg->iSymbol : 0) {
        case 1: return value == threshold;
        case 2: return value < threshold;
        case 3: return value > threshold;
        case 4: return value <= threshold;
        case 5: return value >= threshold;
        default: return false;
    }
}

void EnemyAidCMD::AirShipHpCondition::Init(CSV::CSVFreedomBattleEnemyAid::Ptr cfg) {
    HOTFIX_HOOK(methods::AirShipHpCondition::Init, void, this, cfg);
    // The base has to store the row first, because the parsing below reads it through m_Cfg; cfg
    // has been moved from by then.
    ConditionBase::Init(std::move(cfg));
    std::vector<int32_t> values;
    // "3#50" means formation slot 3 and 50 percent. Both fields are set or neither is.
    if (ParseParams(*m_Cfg, values) && values.size() >= 2) {
        m_AirShipPosIndex = values[0];
        m_CondHpPct = values[1];
    }
}

bool EnemyAidCMD::AirShipHpCondition::Check() {
    HOTFIX_HOOK(methods::AirShipHpCondition::Check, bool, this);
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    // No registry means not met yet; the next step asks again.
    if (registry == nullptr) {
        return false;
    }
    IAirShipFighter* ship = nullptr;
    if (!registry->TryGetAirShipByPosIndex(m_AirShipPosIndex, ship) || ship == nullptr) {
        // An empty slot counts as met whatever the symbol, so a ship destroyed between two polls
        // still brings the reinforcement.
        return true;
    }
    // The casts keep the fraction: 300 of 1200 hp gives 25, where an integer division would give
    // 0.
    const float pct = static_cast<float>(ship->HP()) / static_cast<float>(ship->MaxHp()) * 100.0f;
    return Compare(pct, m_CondHpPct);
}

void EnemyAidCMD::BattleTimeCondition::Init(CSV::CSVFreedomBattleEnemyAid::Ptr cfg) {
    HOTFIX_HOOK(methods::BattleTimeCondition::Init, void, this, cfg);
    ConditionBase::Init(std::move(cfg));
    std::vector<int32_t> values;
    if (ParseParams(*m_Cfg, values) && !values.empty()) {
        m_CondTime = values[0];
    }
}

bool EnemyAidCMD::BattleTimeCondition::Check() {
    HOTFIX_HOOK(methods::BattleTimeCondition::Check, bool, this);
    // With a threshold of 60000 and symbol 5, this holds from the first step at or past one minute
    // of battle.
    return Compare(AirShipBattleMgr::Instance().GetBattleDurTime(), m_CondTime);
}

void EnemyAidCMD::Init(AirShipInfo& ship, int32_t dungeonID, int32_t index) {
    HOTFIX_HOOK(Method::Init, void, this, &ship, dungeonID, index);
    m_AirShipInfo = &ship;
    m_IsExecuted = false;
    m_Condition.reset();
    const int32_t conditionID = ConditionIdOf(dungeonID, index);
    if (conditionID != 0) {
        ConditionBase::Create(conditionID, m_Condition);
    }
}

void EnemyAidCMD::Update(int32_t ms) {
    HOTFIX_HOOK(Method::Update, void, this, ms);
    // The executed flag is tested first, so a condition that has fired is not polled again.
    if (!m_IsExecuted && m_Condition && m_Condition->Check()) {
        Reinforce();
    }
}

void EnemyAidCMD::Reinforce() {
    HOTFIX_HOOK(Method::Reinforce, void, this);
    // Set before the spawn: the command gets one attempt, and a missing registry below does not
    // lead to a retry.
    m_IsExecuted = true;
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    FighterLogicColletion* registry = mgr.GetFighterLogicCollection();
    if (registry == nullptr || m_AirShipInfo == nullptr) {
        return;
    }
    // The new serial is stored in the record before the card setup below receives that record.
    m_AirShipInfo->Srl = registry->SpawnAirShip(*m_AirShipInfo, EFactionType::Attacker, false);
    if (auto* mode = dynamic_cast<ModeCtrlBase*>(mgr.GetModelCtrl())) {
        mode->InitCardSelectCtrl(*m_AirShipInfo);
    }
}

}  // namespace game
