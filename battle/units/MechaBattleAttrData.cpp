/*
 * Fills a plane's combat record from its mecha row and later lets another record's per-kind values
 * replace the resist and deepen arrays. Init comes first; the two Change methods overwrite only
 * their own array, so crit values and healing keep what Init stored. An array slot belongs to the
 * damage kind at the same place in kDamageTypes.
 */
#include "battle/units/MechaBattleAttrData.h"

#include <vector>

#include <fmt/format.h>

#include "battle/units/PlaneMethodNumbers.h"
#include "config/tables/CSVMechaConfig.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::MechaBattleAttrData;

// The list's first four entries; a missing entry reads as 0.
BattleAttrDataBase::DeepenArray FirstFour(const std::optional<std::vector<int32_t>>& list) {
    // Zeroed first, so a short or absent list leaves zeros behind: {300, 200} gives 300, 200, 0,
    // 0, and a fifth entry would be dropped.
    BattleAttrDataBase::DeepenArray values{};
    for (std::size_t i = 0; list && i < values.size() && i < list->size(); ++i) {
        values[i] = (*list)[i];
    }
    return values;
}

// The order fixes which array slot each kind is written to, so it has to match the order of the
// row's lists.
constexpr ESkillDamageType kDamageTypes[] = {ESkillDamageType::ShiDan, ESkillDamageType::JiGuang,
                                             ESkillDamageType::BaoZha, ESkillDamageType::SuanShi};

}  // namespace

void MechaBattleAttrData::Init(int32_t mechaID) {
    HOTFIX_HOOK(Method::Init, void, this, mechaID);
    CSV::CSVMechaConfig::Ptr row = CSV::CSVMechaConfig::Get(mechaID);
    if (!row) {
        Log::err(fmt::format("CSVMechaConfig has no row {0}: the plane fights without its attributes", mechaID));
        return;
    }
    m_CritChance = row->iCritChance;
    m_AntiCritChance = row->iAntiCritChance;
    m_CritDamage = row->iCritDamage;
    m_AntiCritDamage = row->iAntiCritDamage;
    m_AntiDamageDeepen = FirstFour(row->iListResist);
    m_DamageDeepen = FirstFour(row->iListDeepen);
    m_HealDeepen = 10000;
}

void MechaBattleAttrData::ChangeAntiDamageDeepen(const BattleAttrDataBase& from) {
    HOTFIX_HOOK(Method::ChangeAntiDamageDeepen, void, this, const_cast<BattleAttrDataBase*>(&from));
    for (std::size_t i = 0; i < std::size(kDamageTypes); ++i) {
        m_AntiDamageDeepen[i] = from.GetAntiDamageDeepen(kDamageTypes[i]);
    }
}

void MechaBattleAttrData::ChangeDamageDeepen(const BattleAttrDataBase& from) {
    HOTFIX_HOOK(Method::ChangeDamageDeepen, void, this, const_cast<BattleAttrDataBase*>(&from));
    for (std::size_t i = 0; i < std::size(kDamageTypes); ++i) {
        m_DamageDeepen[i] = from.GetDamageDeepen(kDamageTypes[i]);
    }
}

}  // namespace game
