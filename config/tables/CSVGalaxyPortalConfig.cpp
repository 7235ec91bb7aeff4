/*
 * Binds the star gate table with no additions in the body.
 */
#include "config/tables/CSVGalaxyPortalConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyPortalConfig) {}

}  // namespace game::CSV
