/*
 * Turns an attribute kind into text by a linear search through one constant table that pairs
 * enumerators with their spelled names. EAttrTypeName walks the table from the top and copies out
 * the first match; a kind without a row falls through to its decimal number. Nothing here writes
 * to the table, so calls share no changing state.
 */
#include "battle/core/EAttrTypeName.h"

#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <utility>

namespace game {

namespace {

// Rows are found by comparing the enumerator, so neither their order nor gaps in the numbering
// matter. A new kind needs its own row: without one the code still compiles and the log shows a
// number. If two enumerators had the same value, both would show the name of the row listed first.
constexpr std::pair<EAttrType, const char*> kNames[] = {
    {EAttrType::Hp, "Hp"},
    {EAttrType::Hp_Abl, "Hp_Abl"},
    {EAttrType::Hp_Pct, "Hp_Pct"},
    {EAttrType::Hp_Pct_max, "Hp_Pct_max"},
    {EAttrType::Hp_Recover_Abl, "Hp_Recover_Abl"},
    {EAttrType::Hp_Max, "Hp_Max"},
    {EAttrType::Hp_Max_Abl, "Hp_Max_Abl"},
    {EAttrType::Hp_Max_Pct, "Hp_Max_Pct"},
    {EAttrType::Shield, "Shield"},
    {EAttrType::Shield_Abl, "Shield_Abl"},
    {EAttrType::Shield_Pct, "Shield_Pct"},
    {EAttrType::Shield_Recover, "Shield_Recover"},
    {EAttrType::Shield_Recover_Abl, "Shield_Recover_Abl"},
    {EAttrType::Shield_Max, "Shield_Max"},
    {EAttrType::Shield_Max_Abl, "Shield_Max_Abl"},
    {EAttrType::Shield_Max_Pct, "Shield_Max_Pct"},
    {EAttrType::Attack, "Attack"},
    {EAttrType::Attack_Abl, "Attack_Abl"},
    {EAttrType::Attack_Pct, "Attack_Pct"},
    {EAttrType::CannonDeepen, "CannonDeepen"},
    {EAttrType::CannonDeepen_Abl, "CannonDeepen_Abl"},
    {EAttrType::LaserDeepen, "LaserDeepen"},
    {EAttrType::LaserDeepen_Abl, "LaserDeepen_Abl"},
    {EAttrType::AntiCannonDeepen, "AntiCannonDeepen"},
    {EAttrType::AntiCannonDeepen_Abl, "AntiCannonDeepen_Abl"},
    {EAttrType::AntiLaserDeepen, "AntiLaserDeepen"},
    {EAttrType::AntiLaserDeepen_Abl, "AntiLaserDeepen_Abl"},
    {EAttrType::ExplosiveDeepen, "ExplosiveDeepen"},
    {EAttrType::ExplosiveDeepen_Abl, "ExplosiveDeepen_Abl"},
    {EAttrType::FragmentsDeepen, "FragmentsDeepen"},
    {EAttrType::FragmentsDeepen_Abl, "FragmentsDeepen_Abl"},
    {EAttrType::AntiExplosiveDeepen, "AntiExplosiveDeepen"},
    {EAttrType::AntiExplosiveDeepen_Abl, "AntiExplosiveDeepen_Abl"},
    {EAttrType::AntiAcidDeepen, "AntiAcidDeepen"},
    {EAttrType::AntiAcidDeepen_Abl, "AntiAcidDeepen_Abl"},
    {EAttrType::HealDeepen, "HealDeepen"},
    {EAttrType::HealDeepen_Abl, "HealDeepen_Abl"},
    {EAttrType::CritChance, "CritChance"},
    {EAttrType::CritChance_Abl, "CritChance_Abl"},
    {EAttrType::CritDamage, "CritDamage"},
    {EAttrType::CritDamage_Abl, "CritDamage_Abl"},
    {EAttrType::AntiCritChance, "AntiCritChance"},
    {EAttrType::AntiCritChance_Abl, "AntiCritChance_Abl"},
    {EAttrType::AntiCritDamage, "AntiCritDamage"},
    {EAttrType::AntiCritDamage_Abl, "AntiCritDamage_Abl"},
    {EAttrType::EvadeChance, "EvadeChance"},
    {EAttrType::EvadeChance_Abl, "EvadeChance_Abl"},
    {EAttrType::HitChance, "HitChance"},
    {EAttrType::HitChance_Abl, "HitChance_Abl"},
    {EAttrType::FinalDeepen, "FinalDeepen"},
    {EAttrType::FinalDeepen_Abl, "FinalDeepen_Abl"},
    {EAttrType::FinalResist, "FinalResist"},
    {EAttrType::FinalResist_Abl, "FinalResist_Abl"},
    {EAttrType::PlaneHpShieldPlus, "PlaneHpShieldPlus"},
    {EAttrType::PlaneHpShieldPlus_Abl, "PlaneHpShieldPlus_Abl"},
    {EAttrType::PlaneAttackPlus, "PlaneAttackPlus"},
    {EAttrType::PlaneAttackPlus_Abl, "PlaneAttackPlus_Abl"},
    {EAttrType::MoveAccelerate, "MoveAccelerate"},
    {EAttrType::MoveAccelerate_Abl, "MoveAccelerate_Abl"},
    {EAttrType::MoveAccelerate_Pct, "MoveAccelerate_Pct"},
    {EAttrType::AcrossResist, "AcrossResist"},
};

}  // namespace

std::string EAttrTypeName(EAttrType attrType) {
    // The kind goes to the hook as its int32_t value, the same number the fallback prints.
    HOTFIX_HOOK(methods::EAttrTypeName::EAttrTypeName, std::string, static_cast<int32_t>(attrType));
    for (const auto& [kind, name] : kNames) {
        if (kind == attrType) return name;
    }
    // Reached when no row matched: a value 999 cast to the enum, with no row for it, comes back as
    // "999" rather than as an empty string, so a log line still tells which value it was.
    return std::to_string(static_cast<int32_t>(attrType));
}

}  // namespace game
