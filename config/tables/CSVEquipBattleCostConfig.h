#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVEquipBattleCostConfig_COLUMNS(C, K) \
    C(i, ID)                                   \
    C(i, Template)                             \
    C(i, Number)                               \
    C(i, Cost)

// One step of an equipment cost template.
class CSVEquipBattleCostConfig : public ConfigTable<CSVEquipBattleCostConfig> {
    CSV_TABLE(CSVEquipBattleCostConfig)

public:
    // The Cost of the first row of the template whose Number is usedNum; -1, with an error line, when none.
    static int32_t GetCostByTemplateAndNum(int32_t templateId, int32_t usedNum);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    static void AddTemplateDict(const Ptr& row);

    // Template to its rows in load order.
    static inline Dictionary<int32_t, ListPtr> m_TemplateDict;
};

}  // namespace game::CSV
