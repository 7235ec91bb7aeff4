/*
 * Lists the columns of a robot ship row and adds no parsing or index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// EquipId and ChangableTowerId hold text entries, while TowerId, an iList, holds numbers.
#define CSVRobotAirShipConfig_COLUMNS(C, K) \
    C(i, ID)                                \
    C(i, ShipID)                            \
    C(iList, InitialValue)                  \
    C(sList, EquipId)                       \
    C(s, RobotCards)                        \
    C(iList, TowerId)                       \
    C(sList, ChangableTowerId)              \
    C(s, RobotChips)

// One robot ship.
class CSVRobotAirShipConfig : public ConfigTable<CSVRobotAirShipConfig> {
    CSV_TABLE(CSVRobotAirShipConfig)
};

}  // namespace game::CSV
