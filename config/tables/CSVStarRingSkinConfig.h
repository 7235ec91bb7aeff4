/*
 * Lays out a skin row and its table class, with no secondary index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// UIModel and Model are integers while Icon is text; SurroundSpeed is the only column that can
// hold a fraction.
#define CSVStarRingSkinConfig_COLUMNS(C, K) \
    C(i, Id)                                \
    C(i, Type)                              \
    C(i, Name)                              \
    C(i, UIModel)                           \
    C(i, Model)                             \
    C(i, ItemId)                            \
    C(s, Icon)                              \
    C(i, ShopId)                            \
    C(f, SurroundSpeed)

// One skin of the star ring around a ship.
class CSVStarRingSkinConfig : public ConfigTable<CSVStarRingSkinConfig> {
    CSV_TABLE(CSVStarRingSkinConfig)
};

}  // namespace game::CSV
