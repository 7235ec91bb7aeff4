/*
 * Describes one row of the planet table through a column list and a class of nearly the same name.
 * The class adds no hooks, indexes or lookups to what ConfigTable supplies.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// An entry's type code and column name join into the member name, so C(iList, Coordinate) gives
// iListCoordinate and C(s, Size) gives sSize.
#define CSVGalaxyPlanetConfig_COLUMNS(C, K) \
    C(i, ID)                                \
    C(i, Name)                              \
    C(i, Dec)                               \
    C(i, Range)                             \
    C(s, IconPath)                          \
    C(i, Modle)                             \
    C(s, Size)                              \
    C(s, Life)                              \
    C(i, RefreshTime)                       \
    C(s, MapIcon)                           \
    C(iList, Coordinate)                    \
    C(s, Resource)                          \
    C(iList, BarrierID)                     \
    C(i, Power)                             \
    C(i, Radius)                            \
    C(iList, ProductID)                     \
    C(iList, UnlockProductID)

// One planet.
class CSVGalaxyPlanetConfig : public ConfigTable<CSVGalaxyPlanetConfig> {
    CSV_TABLE(CSVGalaxyPlanetConfig)
};

}  // namespace game::CSV
