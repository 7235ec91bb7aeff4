/*
 * Supplies the behaviour table's binding, with an empty registration body.
 */
#include "config/tables/CSVNPCAIConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVNPCAIConfig) {}

}  // namespace game::CSV
