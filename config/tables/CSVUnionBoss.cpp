/*
 * Binds the union boss table without adding any lookup functions.
 */
#include "config/tables/CSVUnionBoss.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVUnionBoss) {}

}  // namespace game::CSV
