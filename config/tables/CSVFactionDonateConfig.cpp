/*
 * Binds the faction donation table to Lua without adding hand-written members.
 */
#include "config/tables/CSVFactionDonateConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVFactionDonateConfig) {}

}  // namespace game::CSV
