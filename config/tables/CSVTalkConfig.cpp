/*
 * Binds the dialogue table without adding any lookup functions.
 */
#include "config/tables/CSVTalkConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVTalkConfig) {}

}  // namespace game::CSV
