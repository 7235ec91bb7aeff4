/*
 * Groups drop entries by GroupId as rows load, so that a group is later fetched with one lookup
 * and no scan of the table.
 */
#include "config/tables/CSVDropGroupConfig.h"

#include "config/RowLists.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVDropGroupConfig::ListPtr CSVDropGroupConfig::GetCfgByGroupID(int32_t groupID) {
    HOTFIX_HOOK(methods::CSVDropGroupConfig::GetCfgByGroupID, CSVDropGroupConfig::ListPtr, groupID);
    return Lookup(groupDic, groupID);
}

// Without this, a reload would append its rows behind those of the previous load.
void CSVDropGroupConfig::CustomClear() { groupDic.Clear(); }

void CSVDropGroupConfig::CustomProcess(int32_t, const Ptr& row) { AppendTo(groupDic, row->iGroupId, row); }

CSV_TABLE_BINDING(CSVDropGroupConfig) { cls.StaticFunction<&CSVDropGroupConfig::GetCfgByGroupID>("GetCfgByGroupID"); }

}  // namespace game::CSV
