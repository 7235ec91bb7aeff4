/*
 * Binds the stellar monster table without adding any lookup functions.
 */
#include "config/tables/CSVStellarMonsteConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVStellarMonsteConfig) {}

}  // namespace game::CSV
