#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVGalaxyShopConfig_COLUMNS(C, K) \
    C(i, ProductID)                       \
    C(i, Type)                            \
    C(i, ProductItem)                     \
    C(s, Price)                           \
    C(i, Num)                             \
    C(iList, PriceFluc)                   \
    C(i, Acceptance)                      \
    C(i, NeedRandomValue)                 \
    C(i, NeedRandomFallValue)             \
    C(i, NeedPriceRisePct)                \
    C(i, NeedAcceptanceRisePct)

// One product of the star-port shops; a port lists its products in its ProductID cell.
class CSVGalaxyShopConfig : public ConfigTable<CSVGalaxyShopConfig> {
    CSV_TABLE(CSVGalaxyShopConfig)
};

}  // namespace game::CSV
