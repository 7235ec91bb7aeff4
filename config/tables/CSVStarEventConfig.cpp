/*
 * Binds the star event table without adding any lookup functions.
 */
#include "config/tables/CSVStarEventConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVStarEventConfig) {}

}  // namespace game::CSV
