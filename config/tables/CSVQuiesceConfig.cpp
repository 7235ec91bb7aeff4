/*
 * Supplies the static object table's binding, without extra members.
 */
#include "config/tables/CSVQuiesceConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVQuiesceConfig) {}

}  // namespace game::CSV
