/*
 * Supplies the skill table's binding and registers nothing more.
 */
#include "config/tables/CSVSkillConfig_N.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVSkillConfig_N) {}

}  // namespace game::CSV
