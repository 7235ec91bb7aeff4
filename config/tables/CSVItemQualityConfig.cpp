/*
 * Binds the item quality table with nothing added.
 */
#include "config/tables/CSVItemQualityConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVItemQualityConfig) {}

}  // namespace game::CSV
