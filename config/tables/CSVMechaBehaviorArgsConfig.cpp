/*
 * Binds the table of plane behaviour arguments, without additions.
 */
#include "config/tables/CSVMechaBehaviorArgsConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVMechaBehaviorArgsConfig) {}

}  // namespace game::CSV
