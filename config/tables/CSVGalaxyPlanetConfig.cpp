/*
 * Binds the planet table; the empty body adds no functions or fields to the binding.
 */
#include "config/tables/CSVGalaxyPlanetConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVGalaxyPlanetConfig) {}

}  // namespace game::CSV
