/*
 * Defines the columns of bullet hit boxes and a row class without its own lookups.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// ShapeParam is a list of variable length, to be read together with Shape.
#define CSVDamageCheckerConfig_COLUMNS(C, K) \
    C(i, BoxId)                              \
    C(i, Shape)                              \
    C(fList, ShapeParam)                     \
    C(i, Interval)                           \
    C(i, HitDecide)                          \
    C(fList, Color)

// One hit box of bullets.
class CSVDamageCheckerConfig : public ConfigTable<CSVDamageCheckerConfig> {
    CSV_TABLE(CSVDamageCheckerConfig)
};

}  // namespace game::CSV
