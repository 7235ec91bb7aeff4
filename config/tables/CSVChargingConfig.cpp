/*
 * Binds the charge slot table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVChargingConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVChargingConfig) {}

}  // namespace game::CSV
