/*
 * Binds the plane table, again with an empty body.
 */
#include "config/tables/CSVMechaConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVMechaConfig) {}

}  // namespace game::CSV
