/*
 * Binds the gravity summon table, adding nothing of its own.
 */
#include "config/tables/CSVGravitySummons.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGravitySummons) {}

}  // namespace game::CSV
