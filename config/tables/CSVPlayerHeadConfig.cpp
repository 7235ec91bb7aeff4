/*
 * Supplies the avatar table's binding; the body adds nothing.
 */
#include "config/tables/CSVPlayerHeadConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVPlayerHeadConfig) {}

}  // namespace game::CSV
