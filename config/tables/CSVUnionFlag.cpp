/*
 * Binds the union flag table without adding any lookup functions.
 */
#include "config/tables/CSVUnionFlag.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVUnionFlag) {}

}  // namespace game::CSV
