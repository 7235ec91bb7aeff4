/*
 * Describes hangars as plain rows, each naming a ship and a plane by int.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The four position columns are float lists, and the type does not fix their length, so code that
// takes coordinates by index depends on the table filling them.
#define CSVHangarConfig_COLUMNS(C, K) \
    C(i, Id)                          \
    C(i, ShipId)                      \
    C(i, Mode)                        \
    C(i, MechaId)                     \
    C(i, InitialAngle)                \
    C(iList, ViewAngle)               \
    C(i, ViewRange)                   \
    C(i, Num)                         \
    C(i, BeginTime)                   \
    C(i, TakeOffTime)                 \
    C(i, ReduceFillingTime)           \
    C(fList, Pos)                     \
    C(fList, AppearPos)               \
    C(fList, TakeOffPos)              \
    C(fList, ReturnPos)

// One hangar of a ship, from which planes take off.
class CSVHangarConfig : public ConfigTable<CSVHangarConfig> {
    CSV_TABLE(CSVHangarConfig)
};

}  // namespace game::CSV
