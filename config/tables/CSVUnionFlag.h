/*
 * Lays out a union flag row and its table class.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// ChangeCost is text; UnlockCondition is an integer.
#define CSVUnionFlag_COLUMNS(C, K) \
    C(i, ID)                       \
    C(s, IconPath)                 \
    C(i, UnlockCondition)          \
    C(s, ChangeCost)

// One union flag.
class CSVUnionFlag : public ConfigTable<CSVUnionFlag> {
    CSV_TABLE(CSVUnionFlag)
};

}  // namespace game::CSV
