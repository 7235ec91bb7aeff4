/*
 * Describes a model row by its columns and adds no index or parsing.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// AnimPath is tagged i, so it holds a number, while ModelPath holds text.
#define CSVModelConfig_COLUMNS(C, K) \
    C(i, ConfigID)                   \
    C(i, MType)                      \
    C(s, ModelPath)                  \
    C(i, AnimPath)

// One skeletal-animation character model.
class CSVModelConfig : public ConfigTable<CSVModelConfig> {
    CSV_TABLE(CSVModelConfig)
};

}  // namespace game::CSV
