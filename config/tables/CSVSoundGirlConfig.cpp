/*
 * Supplies the character table's binding, with no members registered.
 */
#include "config/tables/CSVSoundGirlConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVSoundGirlConfig) {}

}  // namespace game::CSV
