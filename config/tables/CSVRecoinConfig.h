/*
 * Lists the columns of a forge entry; rows are not gathered by GroupID here.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Weight belongs to the single row, and no total for its group is kept.
#define CSVRecoinConfig_COLUMNS(C, K) \
    C(i, ID)                          \
    C(i, ForgeId)                     \
    C(i, GroupID)                     \
    C(i, Shift)                       \
    C(sList, Develop)                 \
    C(s, IsFlag)                      \
    C(i, Weight)                      \
    C(i, BattlePowerFixPPT)

// One weighted entry of an equipment forge group.
class CSVRecoinConfig : public ConfigTable<CSVRecoinConfig> {
    CSV_TABLE(CSVRecoinConfig)
};

}  // namespace game::CSV
