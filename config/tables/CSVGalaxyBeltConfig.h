/*
 * Declares the meteorite belt columns as a plain config table with no load hooks.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// PositionRange, ResourceSize, OreNum, OreId and RestockMeter are text cells, even where the name
// suggests a number, so readers must parse them; ResourceSizeRange is numeric.
#define CSVGalaxyBeltConfig_COLUMNS(C, K) \
    C(i, MeteoriteBeltID)                 \
    C(i, ResourceID)                      \
    C(s, PositionRange)                   \
    C(s, ResourceSize)                    \
    C(f, ResourceSizeRange)               \
    C(s, IconPath)                        \
    C(i, Radius)                          \
    C(i, Weight)                          \
    C(s, OreNum)                          \
    C(s, OreId)                           \
    C(i, RestockTime)                     \
    C(s, RestockMeter)

// One meteorite belt.
class CSVGalaxyBeltConfig : public ConfigTable<CSVGalaxyBeltConfig> {
    CSV_TABLE(CSVGalaxyBeltConfig)
};

}  // namespace game::CSV
