#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVMechaEntryConfig_COLUMNS(C, K) \
    C(i, ID)                              \
    C(i, Name)                            \
    C(i, Des)                             \
    C(i, RequireQuality)                  \
    C(i, Shield_Pct)                      \
    C(f, Hp_Pct)                          \
    C(f, Attack_Pct)                      \
    C(f, Lasting_Pct)                     \
    C(f, FillingTime_Pct)                 \
    C(iList, Deepen_Abl)                  \
    C(iList, Resist_Abl)                  \
    C(sList, SkilllevelSwitch)            \
    C(iList, InitialCard)

// One attribute entry of planes, also found by the quality it requires.
class CSVMechaEntryConfig : public ConfigTable<CSVMechaEntryConfig> {
    CSV_TABLE(CSVMechaEntryConfig)

public:
    // The first row loaded with that required quality, or null.
    static Ptr GetByQuality(int32_t quality);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);

    static inline Dictionary<int32_t, Ptr> m_QualityDic;
};

}  // namespace game::CSV
