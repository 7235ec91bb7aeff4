/*
 * Declares the buff rows as plain column values, without derived members or a second index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// ReplacePriority and CtrlFlag hold integer lists, while Priority beside them is a single integer.
#define CSVBuffConfig_N_COLUMNS(C, K) \
    C(i, BuffID)                      \
    C(i, BuffType)                    \
    C(i, ConflictID)                  \
    C(i, Priority)                    \
    C(iList, ReplacePriority)         \
    C(i, Duration)                    \
    C(i, IntervalTime)                \
    C(i, Effect)                      \
    C(i, IsEffectScale)               \
    C(iList, CtrlFlag)                \
    C(i, BuffoverlapLimit)

// One buff definition.
class CSVBuffConfig_N : public ConfigTable<CSVBuffConfig_N> {
    CSV_TABLE(CSVBuffConfig_N)
};

}  // namespace game::CSV
