/*
 * Defines the columns of charge slots and a row class without its own lookups.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// OutSideUnlockCost is a list of texts, so its entries still need parsing.
#define CSVChargingConfig_COLUMNS(C, K) \
    C(i, ID)                            \
    C(i, UnlockCard)                    \
    C(i, SlotName)                      \
    C(sList, OutSideUnlockCost)         \
    C(i, UnlockLevel)

// One charge slot.
class CSVChargingConfig : public ConfigTable<CSVChargingConfig> {
    CSV_TABLE(CSVChargingConfig)
};

}  // namespace game::CSV
