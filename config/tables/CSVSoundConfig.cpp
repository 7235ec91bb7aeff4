/*
 * Supplies the sound table's binding; the body stays empty.
 */
#include "config/tables/CSVSoundConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVSoundConfig) {}

}  // namespace game::CSV
