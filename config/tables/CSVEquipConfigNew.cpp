/*
 * Binds the equipment table to Lua without adding hand-written members.
 */
#include "config/tables/CSVEquipConfigNew.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVEquipConfigNew) {}

}  // namespace game::CSV
