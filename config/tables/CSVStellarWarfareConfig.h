/*
 * Lays out the row of a stellar war and its table class, with no secondary index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Cost, Resources and Range are kept as text, whereas BuffID and BuffNum are integer lists. The
// monster limits and MonsterRefresh are single integers.
#define CSVStellarWarfareConfig_COLUMNS(C, K) \
    C(i, Id)                                  \
    C(s, Cost)                                \
    C(s, Resources)                           \
    C(i, Power)                               \
    C(i, MapID)                               \
    C(iList, BuffID)                          \
    C(iList, BuffNum)                         \
    C(i, MonsterGroup)                        \
    C(i, MaxScenceMonster)                    \
    C(i, MaxMonster)                          \
    C(i, MonsterRefresh)                      \
    C(s, Range)

// The stellar war of one sun.
class CSVStellarWarfareConfig : public ConfigTable<CSVStellarWarfareConfig> {
    CSV_TABLE(CSVStellarWarfareConfig)
};

}  // namespace game::CSV
