/*
 * Binds the skill tree table; its body has nothing to add.
 */
#include "config/tables/CSVGalaxySkillConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxySkillConfig) {}

}  // namespace game::CSV
