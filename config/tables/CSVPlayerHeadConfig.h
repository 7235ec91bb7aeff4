/*
 * Lists the columns of an avatar row, with no per-row code and no index of its own.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Field names keep the exact case of the column, so C(s, icon) gives sicon and C(i, Model) gives
// iModel; changing the case here would break code that reads them.
#define CSVPlayerHeadConfig_COLUMNS(C, K) \
    C(i, Id)                              \
    C(i, Tab)                             \
    C(i, Race)                            \
    C(s, icon)                            \
    C(i, Model)                           \
    C(i, NewModel)                        \
    C(i, IconType)                        \
    C(i, Name)                            \
    C(i, ItemId)                          \
    C(i, Time)                            \
    C(i, Get)                             \
    C(i, Sort)                            \
    C(i, Show)                            \
    C(s, icon2)                           \
    C(s, whiteIcon)

// One player avatar.
class CSVPlayerHeadConfig : public ConfigTable<CSVPlayerHeadConfig> {
    CSV_TABLE(CSVPlayerHeadConfig)
};

}  // namespace game::CSV
