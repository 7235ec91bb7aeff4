/*
 * Lays out a union boss row and its table class, with no secondary index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// ResourcesSize is a float, and MonsterBlood is a list of integers.
#define CSVUnionBoss_COLUMNS(C, K) \
    C(i, ID)                       \
    C(i, Name)                     \
    C(i, ResourcesID)              \
    C(f, ResourcesSize)            \
    C(s, IconPath)                 \
    C(i, BarrierID)                \
    C(i, DefeatReward)             \
    C(iList, MonsterBlood)

// One union boss.
class CSVUnionBoss : public ConfigTable<CSVUnionBoss> {
    CSV_TABLE(CSVUnionBoss)
};

}  // namespace game::CSV
