/*
 * Defines the columns of drops and a row class that adds no lookup of its own.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// FixedReward, CostItemNum and ReplaceItemNum are raw text, while GuaReward is an integer; code
// that reads rewards has to treat them differently.
#define CSVDropConfig_COLUMNS(C, K) \
    C(i, id)                        \
    C(s, FixedReward)               \
    C(i, Module)                    \
    C(i, DropGroup)                 \
    C(i, NoDropRate)                \
    C(i, RandomRewardType)          \
    C(i, GuaId)                     \
    C(i, GuaTime)                   \
    C(i, GuaReward)                 \
    C(i, GuaType)                   \
    C(s, CostItemNum)               \
    C(s, ReplaceItemNum)

// One drop.
class CSVDropConfig : public ConfigTable<CSVDropConfig> {
    CSV_TABLE(CSVDropConfig)
};

}  // namespace game::CSV
