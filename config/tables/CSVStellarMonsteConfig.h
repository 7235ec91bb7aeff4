/*
 * Lays out a stellar monster row and its table class, with no secondary index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// MonsterGroup is an integer here but text in CSVSpawnMonsterConfig. Size may be fractional,
// Radius may not.
#define CSVStellarMonsteConfig_COLUMNS(C, K) \
    C(i, Id)                                 \
    C(i, MonsterGroup)                       \
    C(i, Type)                               \
    C(i, ResourcesID)                        \
    C(f, Size)                               \
    C(i, Radius)                             \
    C(i, BarrierID)                          \
    C(i, Reward)                             \
    C(i, Power)                              \
    C(s, MapIcon)

// One monster of a stellar war.
class CSVStellarMonsteConfig : public ConfigTable<CSVStellarMonsteConfig> {
    CSV_TABLE(CSVStellarMonsteConfig)
};

}  // namespace game::CSV
