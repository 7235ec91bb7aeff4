/*
 * Binds the avatar frame table and adds no functions.
 */
#include "config/tables/CSVHeadFrameConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVHeadFrameConfig) {}

}  // namespace game::CSV
