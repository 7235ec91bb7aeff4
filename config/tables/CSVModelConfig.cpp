/*
 * Supplies the model table's binding; the empty body adds no members.
 */
#include "config/tables/CSVModelConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVModelConfig) {}

}  // namespace game::CSV
