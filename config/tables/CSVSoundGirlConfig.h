/*
 * Lists the columns of a character row. Ids such as LevelInfoId and SoulId are kept as plain
 * numbers, with no link to other rows made at load.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// UseShip and SubSkillId are number lists, so one row can name several of each. Field names copy
// the spelling given here: SkillGrouopId is read as iSkillGrouopId, and a new spelling would have
// to reach its readers too.
#define CSVSoundGirlConfig_COLUMNS(C, K) \
    C(i, ID)                             \
    C(i, Name)                           \
    C(i, Profile)                        \
    C(i, Type)                           \
    C(iList, UseShip)                    \
    C(s, Icon)                           \
    C(i, DynamicIcon)                    \
    C(s, IllustratedShadow)              \
    C(s, QualityIcon)                    \
    C(i, Quality)                        \
    C(i, SoulId)                         \
    C(i, WholeId)                        \
    C(i, DuplicateNum)                   \
    C(i, RaiseType)                      \
    C(i, MaxLevel)                       \
    C(i, LevelInfoId)                    \
    C(i, SkillGrouopId)                  \
    C(iList, SubSkillId)                 \
    C(i, SkillInitialLevel)              \
    C(i, Attack)                         \
    C(i, BattlePowerPPT)                 \
    C(i, TabsID)                         \
    C(i, Remove)                         \
    C(i, Sort)

// One super-weapon character.
class CSVSoundGirlConfig : public ConfigTable<CSVSoundGirlConfig> {
    CSV_TABLE(CSVSoundGirlConfig)
};

}  // namespace game::CSV
