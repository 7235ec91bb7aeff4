/*
 * Binds the shop product table without further functions or fields.
 */
#include "config/tables/CSVGalaxyShopConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyShopConfig) {}

}  // namespace game::CSV
