/*
 * Indexes the rows by skill and then by level while the table loads, and looks them up there for
 * C++ and Lua.
 */
#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVGalaxyActiveConfig::Ptr CSVGalaxyActiveConfig::GetActiveCfgByLevel(int32_t skillId, int32_t level) {
    HOTFIX_HOOK(methods::CSVGalaxyActiveConfig::GetActiveCfgByLevel, CSVGalaxyActiveConfig::Ptr, skillId, level);
    const auto* levels = m_ActiveSkillDict.Find(skillId);
    // Testing the outer result first lets an unknown skill give null just as an unknown level
    // does.
    const Ptr* row = levels ? levels->Find(level) : nullptr;
    return row ? *row : nullptr;
}

void CSVGalaxyActiveConfig::CustomClear() { m_ActiveSkillDict.Clear(); }

void CSVGalaxyActiveConfig::CustomProcess(int32_t, const Ptr& row) {
    // A skill's inner dictionary appears with its first row; Add expects each level once per
    // skill.
    m_ActiveSkillDict[row->iSkillID].Add(row->iLevel, row);
}

CSV_TABLE_BINDING(CSVGalaxyActiveConfig) {
    cls.StaticFunction<&CSVGalaxyActiveConfig::GetActiveCfgByLevel>("GetActiveCfgByLevel");
}

}  // namespace game::CSV
