/*
 * Supplies the monster table's binding; its body registers nothing more.
 */
#include "config/tables/CSVMonsterConfig_N.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVMonsterConfig_N) {}

}  // namespace game::CSV
