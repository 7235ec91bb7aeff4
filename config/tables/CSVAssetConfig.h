/*
 * Declares a table whose rows are plain column values, with no derived members and no extra index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Size is a list of floats here, not a single number.
#define CSVAssetConfig_COLUMNS(C, K) \
    C(i, ConfigID)                   \
    C(i, ResourceType)               \
    C(s, Path)                       \
    C(s, HighPerformancePath)        \
    C(i, Toward)                     \
    C(fList, Size)                   \
    C(i, EntityType)                 \
    C(f, BuffEffectScale)

// One asset of the catalogue.
class CSVAssetConfig : public ConfigTable<CSVAssetConfig> {
    CSV_TABLE(CSVAssetConfig)
};

}  // namespace game::CSV
