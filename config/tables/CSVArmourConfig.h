#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVArmourConfig_COLUMNS(C, K) \
    C(i, ID)                          \
    C(i, UnlockCard)                  \
    C(i, SlotName)                    \
    C(sList, OutSideUnlockCost)       \
    C(i, UnlockLevel)

// One armour slot of a ship.
class CSVArmourConfig : public ConfigTable<CSVArmourConfig> {
    CSV_TABLE(CSVArmourConfig)
};

}  // namespace game::CSV
