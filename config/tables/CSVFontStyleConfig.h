#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVFontStyleConfig_COLUMNS(C, K) \
    C(i, ID)                             \
    C(f, Trickness)                      \
    C(s, OutLineColor)                   \
    C(i, IsUnderlay)                     \
    C(s, UnderlayColor)                  \
    C(f, UnderlayOffsetY)

// One font style for texts.
class CSVFontStyleConfig : public ConfigTable<CSVFontStyleConfig> {
    CSV_TABLE(CSVFontStyleConfig)

public:
    // A new list of the "#"-separated parts of the style's outline colour, each divided by 255.
    static std::vector<float> GetFontOutLineColor(int32_t fontId);
};

}  // namespace game::CSV
