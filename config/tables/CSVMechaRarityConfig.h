/*
 * Defines the rarity row as a plain list of columns, with no lookup beyond what ConfigTable gives.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The type tag and the column name join into the field name, so C(i, PopDelay) is read as
// iPopDelay.
#define CSVMechaRarityConfig_COLUMNS(C, K) \
    C(i, ID)                               \
    C(i, Name)                             \
    C(fList, VertexColor)                  \
    C(fList, QualityColour)                \
    C(s, QualityName)                      \
    C(s, QualityBg)                        \
    C(i, DrawEffect1)                      \
    C(i, PopDelay)                         \
    C(i, DrawEffect2)                      \
    C(i, PopDelay2)                        \
    C(i, IconEffect)                       \
    C(i, DrawSound1)                       \
    C(i, Type2Tips)

// One plane rarity with its colours and draw presentation.
class CSVMechaRarityConfig : public ConfigTable<CSVMechaRarityConfig> {
    CSV_TABLE(CSVMechaRarityConfig)
};

}  // namespace game::CSV
