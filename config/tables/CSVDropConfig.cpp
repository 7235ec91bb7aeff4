/*
 * Binds the drop table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVDropConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVDropConfig) {}

}  // namespace game::CSV
