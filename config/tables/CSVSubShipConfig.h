/*
 * Lays out a sub-ship row and its table class, with no secondary index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The four position columns are float lists. HpScale and ShieldScale are integers, so unlike Angle
// or Speed they cannot carry a fraction.
#define CSVSubShipConfig_COLUMNS(C, K) \
    C(i, Id)                           \
    C(fList, Pos)                      \
    C(fList, UIPos)                    \
    C(fList, ShopUIPos)                \
    C(fList, PvpUIpos)                 \
    C(f, Angle)                        \
    C(f, Speed)                        \
    C(i, Time)                         \
    C(f, BuildupDis)                   \
    C(i, HpScale)                      \
    C(i, ShieldScale)

// One sub-ship type, referenced from a ship's "Subship" slots.
class CSVSubShipConfig : public ConfigTable<CSVSubShipConfig> {
    CSV_TABLE(CSVSubShipConfig)
};

}  // namespace game::CSV
