/*
 * Binds the sub-ship table without adding any lookup functions.
 */
#include "config/tables/CSVSubShipConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVSubShipConfig) {}

}  // namespace game::CSV
