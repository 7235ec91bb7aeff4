/*
 * Binds the crew attribute table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVCrewAttrConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVCrewAttrConfig) {}

}  // namespace game::CSV
