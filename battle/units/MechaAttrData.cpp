/*
 * Computes a plane's shield, hit points, attack, times and skill levels from its mecha row, its
 * level row and the passive entries its quality unlocks. LoadRows fetches the rows and InitNumbers
 * derives the values from them, so the order is fixed. The Cal methods change nothing and take a
 * bonus in ten-thousandths, which the set-up passes as 0. ComparePlaneAttrData runs the same two
 * steps for a plane that is only compared.
 */
#include "battle/units/MechaAttrData.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "config/CSVGlobalParam.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::MechaAttrData;

int32_t Floor(float value) { return engine::Mathf::FloorToInt(value); }

}  // namespace

// Lets a caller refuse a plane before it is spawned. Init does not fail on missing rows: the Cal
// methods then return 0 and the plane would start with no hit points.
bool MechaAttrData::HasDesignRows(const MechaInfo& mechaInfo) {
    HOTFIX_HOOK(Method::HasDesignRows, bool, const_cast<MechaInfo*>(&mechaInfo));
    CSV::CSVMechaConfig::Ptr mecha = CSV::CSVMechaConfig::Get(mechaInfo.MechaId());
    if (!mecha) {
        Log::err(fmt::format("CSVMechaConfig has no row {0}: plane {1} is not spawned", mechaInfo.MechaId(),
                             mechaInfo.PlaneSrl()));
        return false;
    }
    // The level row is found by the plane's level together with the level group of its mecha row,
    // so the mecha row has to be checked first.
    if (!CSV::CSVMechaLevelConfig::GetByLevelAndGroupLevel(mechaInfo.Level(), mecha->iLevelGroup)) {
        Log::err(fmt::format("CSVMechaLevelConfig has no row of level {0} in group {1}: plane {2} is not spawned",
                             mechaInfo.Level(), mecha->iLevelGroup, mechaInfo.PlaneSrl()));
        return false;
    }
    return true;
}

void MechaAttrData::Init(uint32_t airShipSrl, const MechaInfo& mechaInfo) {
    HOTFIX_HOOK(Method::Init, void, this, airShipSrl, const_cast<MechaInfo*>(&mechaInfo));
    LoadRows(mechaInfo);
    if (m_MechaConfig && m_MechaConfig->iListResist) {
        const std::vector<int32_t>& resist = *m_MechaConfig->iListResist;
        // Damage types count from 1 and the list from 0: the first number belongs to type 1, the
        // second to type 2.
        for (std::size_t k = 1; k <= resist.size(); ++k) {
            m_DamageResist.Add(static_cast<ESkillDamageType>(k), resist[k - 1]);
        }
    }
    InitNumbers();
}

void MechaAttrData::LoadRows(const MechaInfo& mechaInfo) {
    m_MechaInfo = mechaInfo;
    m_MechaConfig = CSV::CSVMechaConfig::Get(mechaInfo.MechaId());
    // Reset to null when the mecha row is missing, so a level row from an earlier plane is not
    // kept.
    m_MechaLevelConfig =
        m_MechaConfig ? CSV::CSVMechaLevelConfig::GetByLevelAndGroupLevel(mechaInfo.Level(), m_MechaConfig->iLevelGroup)
                      : nullptr;
}

void MechaAttrData::InitNumbers() {
    // The maxima come first because SetHp and SetShield cap their value at them; in the other
    // order the plane would be capped at old maxima.
    m_MaxShield = CalMaxShield(0);
    m_MaxHp = CalMaxHp(0);
    m_Attack = CalAttack(0);
    m_FillingTime = CalFillingTime();
    m_LastTime = CalLastTime();
    InitSkillLevel();
    SetHp(m_MaxHp);
    SetShield(m_MaxShield);
}

void MechaAttrData::SetHp(int32_t value) {
    HOTFIX_HOOK(Method::SetHp, void, this, value);
    // Capped only from above; a value below 0 is stored as it is.
    m_Hp = std::min(value, m_MaxHp);
}

void MechaAttrData::SetShield(int32_t value) {
    HOTFIX_HOOK(Method::SetShield, void, this, value);
    m_Shield = std::min(value, m_MaxShield);
}

// Looks the entries up anew on each call. InitNumbers comes here up to six times, so one missing
// entry row can be logged as often in a single set-up.
std::vector<CSV::CSVMechaEntryConfig::Ptr> MechaAttrData::ActiveEntries() const {
    std::vector<CSV::CSVMechaEntryConfig::Ptr> active;
    if (!m_MechaConfig || !m_MechaConfig->iListPassiveSkill || !m_MechaInfo) {
        return active;
    }
    for (int32_t entryId : *m_MechaConfig->iListPassiveSkill) {
        CSV::CSVMechaEntryConfig::Ptr entry = CSV::CSVMechaEntryConfig::Get(entryId);
        if (!entry) {
            Log::err(fmt::format("CSVMechaEntryConfig has no row {0} (mecha {1}): the entry is skipped", entryId,
                                 m_MechaConfig->iID));
            continue;
        }
        // An entry counts from its required quality upward: one that requires 3 is active for
        // qualities 3 and 4 but not for 2.
        if (entry->iRequireQuality <= m_MechaInfo->Quality()) {
            active.push_back(std::move(entry));
        }
    }
    return active;
}

// The column is passed as a pointer to member, so one loop serves whole-number and float columns
// alike. With no active entry the sum is 0 and the callers' factor of sum + 1 becomes 1.
template <class Column>
float MechaAttrData::SumOfActive(Column column) const {
    float sum = 0.0f;
    for (const CSV::CSVMechaEntryConfig::Ptr& entry : ActiveEntries()) {
        sum += static_cast<float>((*entry).*column);
    }
    return sum;
}

// Scales shield and hit points in PVP battles only. The battle type is read at the moment of the
// calculation, so it has to be set before a plane's numbers are made.
float MechaAttrData::PvpFactor() {
    return AirShipBattleMgr::Instance().BattleType() == EBattleType::PVP
               ? CSV::CSVGlobalParam::GetNumberByKey("PvPHPParamMecha")
               : 1.0f;
}

int32_t MechaAttrData::CalMaxShield(float shieldPlusPPT) const {
    HOTFIX_HOOK(Method::CalMaxShield, int32_t, const_cast<MechaAttrData*>(this), shieldPlusPPT);
    if (!m_MechaConfig || !m_MechaLevelConfig) return 0;
    const float sum = SumOfActive(&CSV::CSVMechaEntryConfig::iShield_Pct);
    // Rounded down here and again at the end, and both steps show in the result. A scale of 1.5, a
    // shield of 1001 and a sum of 0.1 give 1651.65, so 1651; a bonus of 500 then gives 1651 * 1.05
    // = 1733.55, so 1733. Without the first rounding it would be 1734.
    const int32_t inner =
        Floor(m_MechaLevelConfig->fShieldScale * static_cast<float>(m_MechaConfig->iShield) * (sum + 1.0f));
    return Floor((shieldPlusPPT * 0.0001f + 1.0f) * (static_cast<float>(inner) * PvpFactor()));
}

int32_t MechaAttrData::CalMaxHp(float hpPlusPPT) const {
    HOTFIX_HOOK(Method::CalMaxHp, int32_t, const_cast<MechaAttrData*>(this), hpPlusPPT);
    if (!m_MechaConfig || !m_MechaLevelConfig) return 0;
    const float sum = SumOfActive(&CSV::CSVMechaEntryConfig::fHp_Pct);
    // Follows the same two roundings as the shield; joining them into one could change the result
    // by a point.
    const int32_t inner = Floor(m_MechaLevelConfig->fHpScale * static_cast<float>(m_MechaConfig->iHp) * (sum + 1.0f));
    return Floor((hpPlusPPT * 0.0001f + 1.0f) * (static_cast<float>(inner) * PvpFactor()));
}

int32_t MechaAttrData::CalAttack(float attackPlusPPT) const {
    HOTFIX_HOOK(Method::CalAttack, int32_t, const_cast<MechaAttrData*>(this), attackPlusPPT);
    if (!m_MechaConfig || !m_MechaLevelConfig) return 0;
    const float sum = SumOfActive(&CSV::CSVMechaEntryConfig::fAttack_Pct);
    // Unlike shield and hit points, attack is rounded once and has no PVP factor: 1651.65 with a
    // bonus of 500 gives 1734.
    return Floor((attackPlusPPT * 0.0001f + 1.0f) *
                 (m_MechaLevelConfig->fAttackScale * static_cast<float>(m_MechaConfig->iAttack) * (sum + 1.0f)));
}

int32_t MechaAttrData::CalFillingTime() const {
    HOTFIX_HOOK(Method::CalFillingTime, int32_t, const_cast<MechaAttrData*>(this));
    if (!m_MechaConfig) return 0;
    const float sum = SumOfActive(&CSV::CSVMechaEntryConfig::fFillingTime_Pct);
    // Divided, so that a larger sum shortens the time: 10000 with a sum of 0.25 becomes 8000. The
    // lasting time is multiplied instead and grows from 10000 to 12500.
    return Floor(static_cast<float>(m_MechaConfig->iFillingTime) / (sum + 1.0f));
}

int32_t MechaAttrData::CalLastTime() const {
    HOTFIX_HOOK(Method::CalLastTime, int32_t, const_cast<MechaAttrData*>(this));
    if (!m_MechaConfig) return 0;
    const float sum = SumOfActive(&CSV::CSVMechaEntryConfig::fLasting_Pct);
    return Floor((sum + 1.0f) * static_cast<float>(m_MechaConfig->iLasting));
}

void MechaAttrData::InitSkillLevel() {
    HOTFIX_HOOK(Method::InitSkillLevel, void, this);
    for (const CSV::CSVMechaEntryConfig::Ptr& entry : ActiveEntries()) {
        if (!entry->sListSkilllevelSwitch) continue;
        for (const std::string& text : *entry->sListSkilllevelSwitch) {
            const std::vector<std::string> parts = Split(text, '#');
            // A text that does not split into exactly two parts is passed over without a log; two
            // parts that are not numbers are logged.
            if (parts.size() != 2) continue;
            int32_t skillID = 0;
            int32_t levels = 0;
            if (!TryParseInt(parts[0], skillID) || !TryParseInt(parts[1], levels)) {
                Log::err(fmt::format("CSVMechaEntryConfig row {0}: the skill level text {1} is not two numbers",
                                     entry->iID, text));
                continue;
            }
            // Levels add up over entries: 101#1 in one and 101#2 in another raise skill 101 by 3.
            // A second run without Clear would add them all again.
            m_SkillLevelDic[skillID] += levels;
        }
    }
}

int32_t MechaAttrData::GetSkillLevel(int32_t skillID) const {
    HOTFIX_HOOK(Method::GetSkillLevel, int32_t, const_cast<MechaAttrData*>(this), skillID);
    const int32_t* level = m_SkillLevelDic.Find(skillID);
    // A skill that no active entry names has 0 extra levels.
    return level != nullptr ? *level : 0;
}

// Recomputes the maxima and attack with no bonus, which drops what the former ship added. Current
// hit points and shield are left alone, and so are the skill levels, which would double if they
// were collected again.
void MechaAttrData::ResetAttrWhenTransferNewShip() {
    HOTFIX_HOOK(Method::ResetAttrWhenTransferNewShip, void, this);
    m_MaxShield = CalMaxShield(0);
    m_MaxHp = CalMaxHp(0);
    m_Attack = CalAttack(0);
}

void MechaAttrData::ResetHp() {
    HOTFIX_HOOK(Method::ResetHp, void, this);
    // Fills up to the maxima as they stand now, so after a transfer the reset of the attributes
    // has to come first.
    m_Hp = m_MaxHp;
    m_Shield = m_MaxShield;
}

void MechaAttrData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Has to be done before the object serves another plane, as Init adds resists and skill levels
    // to what these tables already hold.
    m_DamageResist.Clear();
    m_SkillLevelDic.Clear();
    m_Hp = 0;
    m_MaxHp = 0;
    m_Attack = 0;
    m_FillingTime = 0;
    m_LastTime = 0;
    m_AcrossResist = 0;
}

void ComparePlaneAttrData::Init(const MechaInfo& mechaInfo, const ICompareShipData& airShipData) {
    HOTFIX_HOOK(methods::ComparePlaneAttrData::Init, void, this, const_cast<MechaInfo*>(&mechaInfo),
                const_cast<ICompareShipData*>(&airShipData));
    // The damage resists of the full Init are left out, and the ship data goes only to the hook:
    // the numbers come from the plane's own rows.
    LoadRows(mechaInfo);
    InitNumbers();
}

}  // namespace game
