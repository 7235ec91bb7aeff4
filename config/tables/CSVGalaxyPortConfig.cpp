#include "config/tables/CSVGalaxyPortConfig.h"

#include "config/tables/CSVGalaxyConfig.h"

namespace game::CSV {

// The ports of the last load leave their galaxies too, so that loading the
// port table again lists no port twice.
void CSVGalaxyPortConfig::CustomClear() {
    DataList.clear();
    CSVGalaxyConfig::ClearPorts();
}

void CSVGalaxyPortConfig::CustomProcess(int32_t, const Ptr& row) {
    DataList.push_back(row);
    if (const auto galaxy = CSVGalaxyConfig::Get(row->iGalaxyID)) galaxy->AddPort(row);
}

CSV_TABLE_BINDING(CSVGalaxyPortConfig) {}

}  // namespace game::CSV
