/*
 * Binds the chapter table and adds no members beyond the macro's own.
 */
#include "config/tables/CSVChapterConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVChapterConfig) {}

}  // namespace game::CSV
