/*
 * Groups guide steps by iCheck while the table loads, then finds a step by scanning one group.
 * CustomProcess hands each row to OnProcessing, which appends it to the index that GetConfgByGroup
 * reads.
 */
#include "config/tables/CSVGuideConfig.h"

#include "config/RowLists.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVGuideConfig::Ptr CSVGuideConfig::GetConfgByGroup(int32_t check, int32_t order) {
    HOTFIX_HOOK(methods::CSVGuideConfig::GetConfgByGroup, CSVGuideConfig::Ptr, check, order);
    if (const ListPtr* steps = CheckConfig.Find(check)) {
        for (const Ptr& step : **steps) {
            // Compares iOrder; iOrder1 comes from a different column and plays no part here.
            if (step->iOrder == order) return step;
        }
    }
    return nullptr;
}

void CSVGuideConfig::CustomClear() { CheckConfig.Clear(); }

void CSVGuideConfig::CustomProcess(int32_t, const Ptr& row) { OnProcessing(row); }

void CSVGuideConfig::OnProcessing(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVGuideConfig::OnProcessing, void, row);
    AppendTo(CheckConfig, row->iCheck, row);
}

CSV_TABLE_BINDING(CSVGuideConfig) { cls.StaticFunction<&CSVGuideConfig::GetConfgByGroup>("GetConfgByGroup"); }

}  // namespace game::CSV
