/*
 * Lists the columns of a fleet row and builds nothing from them on load.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// RobotFleet has the same name and type as in CSVRobotConfig, but no slot index is built from it
// here.
#define CSVNPCConfig_COLUMNS(C, K) \
    C(i, ID)                       \
    C(i, Type)                     \
    C(iList, BirtPoint)            \
    C(i, AI)                       \
    C(i, Reward)                   \
    C(i, Name)                     \
    C(f, Speed)                    \
    C(i, BarrierID)                \
    C(i, ShowPower)                \
    C(s, RobotPlanes)              \
    C(sList, RobotFleet)           \
    C(s, SingGirlID)

// One computer-controlled fleet of the galaxy map.
class CSVNPCConfig : public ConfigTable<CSVNPCConfig> {
    CSV_TABLE(CSVNPCConfig)
};

}  // namespace game::CSV
