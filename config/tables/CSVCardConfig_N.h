/*
 * Defines the columns of battle cards and a row class that adds no index or lookup of its own.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Name and Text are integer columns, so they yield numbers and not displayable strings; ChangeNum,
// despite its name, is text and needs parsing.
#define CSVCardConfig_N_COLUMNS(C, K) \
    C(i, ID)                          \
    C(i, Name)                        \
    C(i, Text)                        \
    C(s, Icon)                        \
    C(iList, BatteryId)               \
    C(i, SkillChangeId)               \
    C(i, Sort)                        \
    C(s, ChangeNum)                   \
    C(i, Weight)                      \
    C(i, CardOrigin)                  \
    C(i, CBAGroupType)                \
    C(i, CostType)                    \
    C(i, CostNum)

// One battle card.
class CSVCardConfig_N : public ConfigTable<CSVCardConfig_N> {
    CSV_TABLE(CSVCardConfig_N)
};

}  // namespace game::CSV
