/*
 * Describes star ports and ties each to its galaxy while the table loads. Every row goes into
 * DataList, and also to the galaxy that its iGalaxyID finds. A port whose galaxy lookup gives null
 * stays in DataList only.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVGalaxyPortConfig_COLUMNS(C, K) \
    C(i, ID)                              \
    C(i, Name)                            \
    C(i, Dec)                             \
    C(i, GalaxyID)                        \
    C(i, Radius)                          \
    C(s, IconPath)                        \
    C(s, ModelPath)                       \
    C(f, ModelSize)                       \
    C(iList, Coordinate)                  \
    C(i, BarrierID)                       \
    C(i, Fight)                           \
    C(s, MapIcon)                         \
    C(s, Colour)                          \
    C(f, Size)                            \
    C(iList, RobotID)                     \
    C(i, Reward)                          \
    C(iList, ProductID)                   \
    C(i, NeedNum)                         \
    C(i, TaxRate)                         \
    C(i, ShopType)                        \
    C(i, BarGirl)                         \
    C(iList, TaskId)

// One star port.
class CSVGalaxyPortConfig : public ConfigTable<CSVGalaxyPortConfig> {
    CSV_TABLE(CSVGalaxyPortConfig)

private:
    // Has to undo both things that CustomProcess stores: the DataList entries and the ports held
    // by the galaxies.
    static void CustomClear();
    // Leaves the key unused, because the row carries its own iGalaxyID.
    static void CustomProcess(int32_t key, const Ptr& row);
};

}  // namespace game::CSV
