/*
 * Binds the special equipment table without adding any lookup functions.
 */
#include "config/tables/EquipSlotUnlockTable.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVSpecialEquipConfig) {}

}  // namespace game::CSV
