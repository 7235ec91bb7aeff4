/*
 * Binds the crew table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVCrewConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVCrewConfig) {}

}  // namespace game::CSV
