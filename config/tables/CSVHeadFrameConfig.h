/*
 * Describes avatar frames as plain rows without any index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The column icon is written in lower case, so its member is sicon, not sIcon; Name is an int
// here.
#define CSVHeadFrameConfig_COLUMNS(C, K) \
    C(i, Id)                             \
    C(i, Tab)                            \
    C(s, icon)                           \
    C(i, Model)                          \
    C(i, Type)                           \
    C(i, Name)                           \
    C(i, ItemId)                         \
    C(i, Time)                           \
    C(i, Get)                            \
    C(i, Sort)

// One avatar frame.
class CSVHeadFrameConfig : public ConfigTable<CSVHeadFrameConfig> {
    CSV_TABLE(CSVHeadFrameConfig)
};

}  // namespace game::CSV
