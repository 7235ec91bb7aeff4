/*
 * Supplies the skill modification table's binding, without added members.
 */
#include "config/tables/CSVSkillModConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVSkillModConfig) {}

}  // namespace game::CSV
