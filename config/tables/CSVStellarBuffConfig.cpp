/*
 * Binds the stellar buff table without adding any lookup functions.
 */
#include "config/tables/CSVStellarBuffConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVStellarBuffConfig) {}

}  // namespace game::CSV
