/*
 * Supplies the attribute scale table's binding, with no members added.
 */
#include "config/tables/CSVMonsterAttrScaleConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVMonsterAttrScaleConfig) {}

}  // namespace game::CSV
