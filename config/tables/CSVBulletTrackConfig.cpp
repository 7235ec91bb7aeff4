/*
 * Binds the trajectory table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVBulletTrackConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVBulletTrackConfig) {}

}  // namespace game::CSV
