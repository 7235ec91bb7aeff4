/*
 * Binds the battle card table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVCardConfig_N.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVCardConfig_N) {}

}  // namespace game::CSV
