/*
 * Describes the rows for ports that players build, separate from the ports placed in galaxies. No
 * step runs per row here, so nothing outside the table has to be cleared on a reload.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Changing a type code also renames the member: turning C(i, Radius) into C(f, Radius) makes
// iRadius fRadius, and code that reads the old name stops compiling.
#define CSVGalaxyPlayerPortConfig_COLUMNS(C, K) \
    C(i, ID)                                    \
    C(i, Name)                                  \
    C(i, Dec)                                   \
    C(i, TypeNmae)                              \
    C(i, Type)                                  \
    C(i, Sort)                                  \
    C(s, Produce)                               \
    C(s, Cost)                                  \
    C(i, Life)                                  \
    C(s, IconPath)                              \
    C(i, Modle)                                 \
    C(f, ModelSize)                             \
    C(s, MapIcon)                               \
    C(i, Radius)                                \
    C(i, UnlockLevel)

// One kind of star port that a player builds.
class CSVGalaxyPlayerPortConfig : public ConfigTable<CSVGalaxyPlayerPortConfig> {
    CSV_TABLE(CSVGalaxyPlayerPortConfig)
};

}  // namespace game::CSV
