/*
 * Describes ring items by a plain column list, with no index beside the table.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Every column is an int, even Name, so iName holds a number and not text to display.
#define CSVGalaxyRingConfig_COLUMNS(C, K) \
    C(i, Id)                              \
    C(i, Tab)                             \
    C(i, Name)                            \
    C(i, UIModel)                         \
    C(i, Model)                           \
    C(i, ItemId)                          \
    C(i, Time)                            \
    C(i, Get)                             \
    C(i, Sort)

// One ring item.
class CSVGalaxyRingConfig : public ConfigTable<CSVGalaxyRingConfig> {
    CSV_TABLE(CSVGalaxyRingConfig)
};

}  // namespace game::CSV
