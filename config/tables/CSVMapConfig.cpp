/*
 * Binds the battle map table; no functions are added.
 */
#include "config/tables/CSVMapConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVMapConfig) {}

}  // namespace game::CSV
