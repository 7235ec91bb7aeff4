/*
 * Binds the ring table, leaving the body empty.
 */
#include "config/tables/CSVGalaxyRingConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyRingConfig) {}

}  // namespace game::CSV
