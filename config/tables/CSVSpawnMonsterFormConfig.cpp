/*
 * Groups the rows by iMonFormId as they load and returns one group per query.
 */
#include "config/tables/CSVSpawnMonsterFormConfig.h"

#include "config/RowLists.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVSpawnMonsterFormConfig::ListPtr CSVSpawnMonsterFormConfig::GetFormList(int32_t formID) {
    HOTFIX_HOOK(methods::CSVSpawnMonsterFormConfig::GetFormList, CSVSpawnMonsterFormConfig::ListPtr, formID);
    // At throws on an unknown formation where the wave lookup of CSVSpawnMonsterConfig gives null,
    // so callers need an id known to have rows.
    return m_FormDic.At(formID);
}

void CSVSpawnMonsterFormConfig::CustomClear() { m_FormDic.Clear(); }

void CSVSpawnMonsterFormConfig::CustomProcess(int32_t, const Ptr& row) { AppendTo(m_FormDic, row->iMonFormId, row); }

CSV_TABLE_BINDING(CSVSpawnMonsterFormConfig) {
    cls.StaticFunction<&CSVSpawnMonsterFormConfig::GetFormList>("GetFormList");
}

}  // namespace game::CSV
