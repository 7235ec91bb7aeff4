#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVGalaxyFactionsConfig_COLUMNS(C, K) \
    C(i, Id)                                  \
    C(i, Type)                                \
    C(i, Name)                                \
    C(i, Desc)                                \
    C(s, Icon)                                \
    C(s, ShipIcon)                            \
    C(s, Resource)                            \
    C(s, CampColor)                           \
    C(s, Reward)                              \
    C(i, InitialSlot)                         \
    C(i, Location)                            \
    C(s, Reward1)                             \
    C(i, IsOpne)                              \
    C(fList, CampPosition)

// One faction (camp) as the galaxy mode enters it.
class CSVGalaxyFactionsConfig : public ConfigTable<CSVGalaxyFactionsConfig> {
    CSV_TABLE(CSVGalaxyFactionsConfig)

public:
    // True when a reward item of the factions is an item whose Parameter names the ship.
    static bool IsLifeShipByShipID(int32_t shipId);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);

    // Reward item id to count, in the order the items were first met.
    static inline Dictionary<int32_t, int32_t> mRewardDic;
};

}  // namespace game::CSV
