#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVLicenceConfig_COLUMNS(C, K) \
    C(i, ID)                           \
    C(i, Type)                         \
    C(s, Param)                        \
    C(iList, Num)                      \
    C(iList, Outcome)                  \
    C(iList, OutcomeDec)               \
    C(s, IconPath)                     \
    C(i, Level)                        \
    C(i, Exp)                          \
    C(i, DropID)                       \
    C(i, DropID1)                      \
    C(iList, Dec)

// One level of one licence.
class CSVLicenceConfig : public ConfigTable<CSVLicenceConfig> {
    CSV_TABLE(CSVLicenceConfig)

public:
    // Licence type to its rows in load order.
    static inline Dictionary<int32_t, ListPtr> typeDic;

    // The list of that type itself, or null.
    static ListPtr GetCfgsByType(int32_t typeID);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
};

}  // namespace game::CSV
