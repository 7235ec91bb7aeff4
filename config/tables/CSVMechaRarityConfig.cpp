/*
 * Supplies the rarity table's binding, whose empty body registers nothing extra.
 */
#include "config/tables/CSVMechaRarityConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVMechaRarityConfig) {}

}  // namespace game::CSV
