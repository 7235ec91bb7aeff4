/*
 * Describes item qualities as plain rows.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The three colours are float lists, not packed ints, so code reads them component by component.
#define CSVItemQualityConfig_COLUMNS(C, K) \
    C(i, ID)                               \
    C(i, QualityLevel)                     \
    C(i, Name)                             \
    C(fList, BgColor)                      \
    C(fList, FrameColor)                   \
    C(fList, VertexColor)                  \
    C(s, BgIcon)

// One item quality.
class CSVItemQualityConfig : public ConfigTable<CSVItemQualityConfig> {
    CSV_TABLE(CSVItemQualityConfig)
};

}  // namespace game::CSV
