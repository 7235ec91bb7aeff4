/*
 * Indexes the level rows by one integer built from level and level group. CustomProcess stores and
 * GetByLevelAndGroupLevel searches through the same GetLevelGroupKey, so a change to the key
 * formula reaches both sides.
 */
#include "config/tables/CSVMechaLevelConfig.h"

#include "core/util/Arithmetic.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

// The level is multiplied, unlike the ship level key.
int32_t CSVMechaLevelConfig::GetLevelGroupKey(int32_t level, int32_t levelGroup) {
    HOTFIX_HOOK(methods::CSVMechaLevelConfig::GetLevelGroupKey, int32_t, level, levelGroup);
    // Level 3 with group 2 gives 3 * 256 + 2 = 770. Keys stay distinct while the group is 0 to
    // 255; group 256 of level 1 would equal group 0 of level 2.
    return WrapAdd(WrapMul(level, 256), levelGroup);
}

CSVMechaLevelConfig::Ptr CSVMechaLevelConfig::GetByLevelAndGroupLevel(int32_t level, int32_t levelGroup) {
    HOTFIX_HOOK(methods::CSVMechaLevelConfig::GetByLevelAndGroupLevel, CSVMechaLevelConfig::Ptr, level, levelGroup);
    const Ptr* row = m_LevelGroupDic.Find(GetLevelGroupKey(level, levelGroup));
    return row ? *row : nullptr;
}

void CSVMechaLevelConfig::CustomClear() { m_LevelGroupDic.Clear(); }

void CSVMechaLevelConfig::CustomProcess(int32_t, const Ptr& row) {
    m_LevelGroupDic.Add(GetLevelGroupKey(row->ilevel, row->iLevelGroup), row);
}

CSV_TABLE_BINDING(CSVMechaLevelConfig) {
    cls.StaticFunction<&CSVMechaLevelConfig::GetByLevelAndGroupLevel>("GetByLevelAndGroupLevel");
}

}  // namespace game::CSV
