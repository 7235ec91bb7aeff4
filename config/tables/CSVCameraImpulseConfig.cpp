/*
 * Binds the camera shake table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVCameraImpulseConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVCameraImpulseConfig) {}

}  // namespace game::CSV
