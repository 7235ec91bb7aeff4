/*
 * Ties a monster id to its scale columns; no index by MonsterId is built here.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// ResistScale and DeepenScale are lists of values, while the other scale columns hold one value
// each.
#define CSVMonsterAttrScaleConfig_COLUMNS(C, K) \
    C(i, Id)                                    \
    C(i, MonsterId)                             \
    C(f, HpScale)                               \
    C(f, ShieldScale)                           \
    C(f, AttackScale)                           \
    C(fList, ResistScale)                       \
    C(fList, DeepenScale)                       \
    C(f, SpeedScale)                            \
    C(f, SpScale)                               \
    C(f, CoinScale)

// One scaled appearance of a monster.
class CSVMonsterAttrScaleConfig : public ConfigTable<CSVMonsterAttrScaleConfig> {
    CSV_TABLE(CSVMonsterAttrScaleConfig)
};

}  // namespace game::CSV
