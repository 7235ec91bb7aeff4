#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVDropGroupConfig_COLUMNS(C, K) \
    C(i, id)                             \
    C(i, GroupId)                        \
    C(i, ItemId)                         \
    C(i, Quality)                        \
    C(i, Weight)                         \
    C(i, numMin)                         \
    C(i, numMax)                         \
    C(i, StepPitch)                      \
    C(i, GuaItem)

// One entry of a drop group, listed by its group.
class CSVDropGroupConfig : public ConfigTable<CSVDropGroupConfig> {
    CSV_TABLE(CSVDropGroupConfig)

public:
    // The group's entries, in load order; null when it has none. Readers may reorder it.
    static ListPtr GetCfgByGroupID(int32_t groupID);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);

    static inline Dictionary<int32_t, ListPtr> groupDic;
};

}  // namespace game::CSV
