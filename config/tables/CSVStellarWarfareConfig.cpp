/*
 * Binds the stellar war table without adding any lookup functions.
 */
#include "config/tables/CSVStellarWarfareConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVStellarWarfareConfig) {}

}  // namespace game::CSV
