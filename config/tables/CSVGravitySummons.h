/*
 * Describes gravity summons as plain rows, without hooks or lookups in the class.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Range and AttractSpeed are the only floats, while the times are ints. Start, sustain and remove
// each have an effect column paired with a time column, so a new phase would need both.
#define CSVGravitySummons_COLUMNS(C, K) \
    C(i, Id)                            \
    C(i, TargetType)                    \
    C(i, TargetRelation)                \
    C(i, Mod)                           \
    C(f, Range)                         \
    C(i, LifeTime)                      \
    C(i, IntervalTime)                  \
    C(i, AttractTime)                   \
    C(f, AttractSpeed)                  \
    C(iList, Buffs)                     \
    C(i, StartEffect)                   \
    C(i, StartEffectTime)               \
    C(i, SustainEffect)                 \
    C(i, SustainEffectTime)             \
    C(i, RemoveEffect)                  \
    C(i, RemoveEffectTime)

// One gravity summon.
class CSVGravitySummons : public ConfigTable<CSVGravitySummons> {
    CSV_TABLE(CSVGravitySummons)
};

}  // namespace game::CSV
