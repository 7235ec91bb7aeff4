/*
 * Prices the use of equipment by template and use count. Loading collects rows per template, and a
 * query finds the template's list, then scans it for the exact count.
 */
#include "config/tables/CSVEquipBattleCostConfig.h"

#include "config/RowLists.h"
#include "platform/engine/Debug.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

int32_t CSVEquipBattleCostConfig::GetCostByTemplateAndNum(int32_t templateId, int32_t usedNum) {
    HOTFIX_HOOK(methods::CSVEquipBattleCostConfig::GetCostByTemplateAndNum, int32_t, templateId, usedNum);
    if (const ListPtr* rows = m_TemplateDict.Find(templateId)) {
        for (const Ptr& row : **rows) {
            // There is no fallback to the nearest step: with costs 10 for Number 1 and 25 for
            // Number 2, a usedNum of 2 gives 25 and 3 ends in the error below.
            if (row->iNumber == usedNum) return row->iCost;
        }
    }
    engine::Debug::LogErrorFormat("GetCostByTemplateAndNum 当前消耗未找到，请检查!!! templateId {0}  usedNum {1}",
                                  templateId, usedNum);
    // An unknown template and a missing step both end here, so callers must check for -1 before
    // spending the result.
    return -1;
}

void CSVEquipBattleCostConfig::CustomClear() { m_TemplateDict.Clear(); }

void CSVEquipBattleCostConfig::CustomProcess(int32_t, const Ptr& row) { AddTemplateDict(row); }

void CSVEquipBattleCostConfig::AddTemplateDict(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVEquipBattleCostConfig::AddTemplateDict, void, row);
    AppendTo(m_TemplateDict, row->iTemplate, row);
}

CSV_TABLE_BINDING(CSVEquipBattleCostConfig) {
    cls.StaticFunction<&CSVEquipBattleCostConfig::GetCostByTemplateAndNum>("GetCostByTemplateAndNum");
}

}  // namespace game::CSV
