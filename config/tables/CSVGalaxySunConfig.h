/*
 * Describes suns and what surrounds them, with a row loader of its own because one column name is
 * listed under two types. The loader passes that name to a shared helper; the remaining columns
 * need no special mention.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The two Range entries do not clash as members, since the type code comes first: C(f, Range)
// gives fRange and C(s, Range) gives sRange. Amounts such as MineNum and PlanetNum are text, so
// they need parsing before any arithmetic, while MinetId and PlanetId are int lists.
#define CSVGalaxySunConfig_COLUMNS(C, K) \
    C(i, StarID)                         \
    C(i, Name)                           \
    C(i, Dec)                            \
    C(i, ResourceID)                     \
    C(f, ResourceSize)                   \
    C(s, MapIcon)                        \
    C(f, Size)                           \
    C(s, IconPath)                       \
    C(f, Range)                          \
    C(iList, Map)                        \
    C(i, Weight)                         \
    C(s, MineNum)                        \
    C(iList, MinetId)                    \
    C(s, MineRange)                      \
    C(iList, MeteoriteBelt)              \
    C(s, MeteoriteBeltNum)               \
    C(s, PlanetNum)                      \
    C(iList, PlanetId)                   \
    C(s, Range)                          \
    C(i, RestockTime)                    \
    C(s, RestockMeter)                   \
    C(iList, Nebula)                     \
    C(s, NebulaRange)                    \
    C(s, NebulaNum)                      \
    C(i, StarCycle)                      \
    C(i, Radius)                         \
    C(i, StarFightID)

// One sun (star) and the population generated around it.
class CSVGalaxySunConfig : public ConfigTable<CSVGalaxySunConfig> {
    CSV_TABLE(CSVGalaxySunConfig)

    // "Range" is read once as a float and once as text (ColumnReadTwice.h).
    static void LoadRow(lua_State* L, int index, CSVGalaxySunConfig& row);
};

}  // namespace game::CSV
