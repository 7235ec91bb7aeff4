/*
 * Supplies the round table's binding, adding no members to it.
 */
#include "config/tables/CSVRoundConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVRoundConfig) {}

}  // namespace game::CSV
