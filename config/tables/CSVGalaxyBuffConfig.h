/*
 * Declares the galaxy buff columns as a plain config table; all of them, including both
 * parameters, are single integers, and no load hook interprets them.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVGalaxyBuffConfig_COLUMNS(C, K) \
    C(i, ID)                              \
    C(i, Des)                             \
    C(i, ShowTips)                        \
    C(i, BuffType)                        \
    C(i, Parameter1)                      \
    C(i, Parameter2)                      \
    C(i, Duration)

// One galaxy-wide buff.
class CSVGalaxyBuffConfig : public ConfigTable<CSVGalaxyBuffConfig> {
    CSV_TABLE(CSVGalaxyBuffConfig)
};

}  // namespace game::CSV
