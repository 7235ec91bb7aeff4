#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVConstellationConfig_COLUMNS(C, K) \
    C(i, ID)                                 \
    C(s, TxtPath)                            \
    C(fList, Coordinate)                     \
    C(i, IsOpen)                             \
    C(i, Name)                               \
    C(i, Position)                           \
    C(i, ResourcesShow)                      \
    C(s, Letter)

// One constellation of the universe map.
class CSVConstellationConfig : public ConfigTable<CSVConstellationConfig> {
    CSV_TABLE(CSVConstellationConfig)

public:
    // Constellation id to the level its galaxies wrote; kept across the loads of both tables.
    static inline Dictionary<int32_t, int32_t> Id2LvDic;

    static void SetLv(int32_t id, int32_t lv);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
};

}  // namespace game::CSV
