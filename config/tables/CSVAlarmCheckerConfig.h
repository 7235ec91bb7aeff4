#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVAlarmCheckerConfig_COLUMNS(C, K) \
    C(i, ID)                                \
    C(f, ViewRange)                         \
    C(i, AlarmNum)                          \
    C(i, CheckInterval)

// One bullet-alarm setting of the circling AI.
class CSVAlarmCheckerConfig : public ConfigTable<CSVAlarmCheckerConfig> {
    CSV_TABLE(CSVAlarmCheckerConfig)
};

}  // namespace game::CSV
