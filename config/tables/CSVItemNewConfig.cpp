/*
 * Loads item rows through a helper that is told that Source occurs twice.
 */
#include "config/tables/CSVItemNewConfig.h"

#include "config/tables/ColumnReadTwice.h"

namespace game::CSV {

void CSVItemNewConfig::LoadRow(lua_State* L, int index, CSVItemNewConfig& row) {
    detail::LoadReadingTwice(L, index, row, "Source");
}

CSV_TABLE_BINDING(CSVItemNewConfig) {}

}  // namespace game::CSV
