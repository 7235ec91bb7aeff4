/*
 * Declares the nebula columns as a plain config table; Size is a text cell, read as sSize.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVGalaxyNebulaConfig_COLUMNS(C, K) \
    C(i, ID)                                \
    C(i, Modle)                             \
    C(s, Size)

// One nebula.
class CSVGalaxyNebulaConfig : public ConfigTable<CSVGalaxyNebulaConfig> {
    CSV_TABLE(CSVGalaxyNebulaConfig)
};

}  // namespace game::CSV
