/*
 * Loads sun rows through a helper that is told which column name, Range, occurs twice.
 */
#include "config/tables/CSVGalaxySunConfig.h"

#include "config/tables/ColumnReadTwice.h"

namespace game::CSV {

void CSVGalaxySunConfig::LoadRow(lua_State* L, int index, CSVGalaxySunConfig& row) {
    detail::LoadReadingTwice(L, index, row, "Range");
}

CSV_TABLE_BINDING(CSVGalaxySunConfig) {}

}  // namespace game::CSV
