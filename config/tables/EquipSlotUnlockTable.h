/*
 * Lays out a special equipment slot row and its table class.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// OutSideUnlockCost is a list of strings; SlotName is an integer.
#define CSVSpecialEquipConfig_COLUMNS(C, K) \
    C(i, ID)                                \
    C(i, UnlockCard)                        \
    C(i, SlotName)                          \
    C(sList, OutSideUnlockCost)             \
    C(i, UnlockLevel)

// One special-equipment slot.
class CSVSpecialEquipConfig : public ConfigTable<CSVSpecialEquipConfig> {
    CSV_TABLE(CSVSpecialEquipConfig)
};

}  // namespace game::CSV
