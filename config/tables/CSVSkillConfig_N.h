/*
 * Lists the columns of a skill definition; values that vary by level sit in CSVSkillAttrConfig,
 * whose rows carry SkillId and SkillLevel.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// SkillCondition is a number list and ConditionalParameter one text cell; neither is checked
// against the other here. IsHeal is a number, not a bool.
#define CSVSkillConfig_N_COLUMNS(C, K) \
    C(i, SkillID)                      \
    C(i, Name)                         \
    C(i, SkillType)                    \
    C(i, ChildSkillTargetType)         \
    C(i, DamagePPTBase)                \
    C(i, CritChance)                   \
    C(i, TowardTarget)                 \
    C(iList, EffectSkew)               \
    C(i, EffectId)                     \
    C(i, EffectTime)                   \
    C(s, StartAnim)                    \
    C(s, AnimName)                     \
    C(i, AnimTime)                     \
    C(i, IsHeal)                       \
    C(s, Icon)                         \
    C(iList, SkillCondition)           \
    C(s, ConditionalParameter)

// One skill definition.
class CSVSkillConfig_N : public ConfigTable<CSVSkillConfig_N> {
    CSV_TABLE(CSVSkillConfig_N)
};

}  // namespace game::CSV
