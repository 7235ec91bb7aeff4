#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVMechaLevelConfig_COLUMNS(C, K) \
    C(i, ID)                              \
    C(i, LevelGroup)                      \
    C(i, level)                           \
    C(sList, ItemCost)                    \
    C(f, HpScale)                         \
    C(f, ShieldScale)                     \
    C(f, AttackScale)                     \
    C(f, PowerScale)

// The multipliers of one plane level, found by (level, level group).
class CSVMechaLevelConfig : public ConfigTable<CSVMechaLevelConfig> {
    CSV_TABLE(CSVMechaLevelConfig)

public:
    // The row of that level and level group, or null.
    static Ptr GetByLevelAndGroupLevel(int32_t level, int32_t levelGroup);

private:
    static int32_t GetLevelGroupKey(int32_t level, int32_t levelGroup);
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);

    static inline Dictionary<int32_t, Ptr> m_LevelGroupDic;
};

}  // namespace game::CSV
