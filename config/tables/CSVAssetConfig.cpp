/*
 * Binds the asset table to Lua, with nothing added by hand.
 */
#include "config/tables/CSVAssetConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVAssetConfig) {}

}  // namespace game::CSV
