/*
 * Binds the ring skin table without adding any lookup functions.
 */
#include "config/tables/CSVStarRingSkinConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVStarRingSkinConfig) {}

}  // namespace game::CSV
