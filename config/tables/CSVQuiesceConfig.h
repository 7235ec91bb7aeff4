#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVQuiesceConfig_COLUMNS(C, K) \
    C(i, ID)                           \
    C(i, Name)                         \
    C(i, ResourceID)                   \
    C(fList, Coordinate)               \
    C(f, ResourceSize)                 \
    C(s, IconPath)                     \
    C(f, Size)                         \
    C(i, Radius)                       \
    C(i, StarFightID)

// One static (non-interactive) map object of a galaxy; a galaxy lists its static objects in its Staticid cell.
class CSVQuiesceConfig : public ConfigTable<CSVQuiesceConfig> {
    CSV_TABLE(CSVQuiesceConfig)
};

}  // namespace game::CSV
