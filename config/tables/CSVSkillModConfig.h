#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVSkillModConfig_COLUMNS(C, K) \
    C(i, ID)                            \
    C(i, ChangeType)                    \
    C(i, SkillParentParam)              \
    C(iList, SkillId)                   \
    C(iList, SkillType)                 \
    C(iList, CBAIds)

// One skill modification that a battle card applies.
class CSVSkillModConfig : public ConfigTable<CSVSkillModConfig> {
    CSV_TABLE(CSVSkillModConfig)
};

}  // namespace game::CSV
