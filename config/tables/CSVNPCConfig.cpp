/*
 * Supplies the fleet table's binding and registers no further members.
 */
#include "config/tables/CSVNPCConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVNPCConfig) {}

}  // namespace game::CSV
