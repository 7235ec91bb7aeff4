/*
 * Declares the ore recycling columns as a plain config table; Price is a text cell, while the
 * other columns are integers.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVGalaxyOreRecycleConfig_COLUMNS(C, K) \
    C(i, MineID)                                \
    C(i, MineItem)                              \
    C(s, Price)                                 \
    C(i, Num)

// The recycling of one ore.
class CSVGalaxyOreRecycleConfig : public ConfigTable<CSVGalaxyOreRecycleConfig> {
    CSV_TABLE(CSVGalaxyOreRecycleConfig)
};

}  // namespace game::CSV
