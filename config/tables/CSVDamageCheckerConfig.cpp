/*
 * Binds the hit box table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVDamageCheckerConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVDamageCheckerConfig) {}

}  // namespace game::CSV
