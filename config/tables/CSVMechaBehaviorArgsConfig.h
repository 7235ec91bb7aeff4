/*
 * Describes sets of behaviour arguments as plain rows, kept apart from the planes so that several
 * planes can name the same set.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Patrol is a list of texts, while Idle, Move and Back are single texts. CircleRange and its Min
// and Max are ints but CircleRangeInterval is a float, so arithmetic that mixes them is done in
// floating point.
#define CSVMechaBehaviorArgsConfig_COLUMNS(C, K) \
    C(i, ID)                                     \
    C(sList, Patrol)                             \
    C(f, ViewRange)                              \
    C(i, AIType)                                 \
    C(f, AvoidRange)                             \
    C(f, OutRange)                               \
    C(iList, AvoidAngle)                         \
    C(fList, AvoidParam)                         \
    C(s, Idle)                                   \
    C(s, Move)                                   \
    C(s, Back)                                   \
    C(i, CircleRange)                            \
    C(i, CircleRangeMin)                         \
    C(i, CircleRangeMax)                         \
    C(f, CircleRangeInterval)                    \
    C(i, CheckerId)

// One set of AI arguments of a plane, named by the plane's "AI" column.
class CSVMechaBehaviorArgsConfig : public ConfigTable<CSVMechaBehaviorArgsConfig> {
    CSV_TABLE(CSVMechaBehaviorArgsConfig)
};

}  // namespace game::CSV
