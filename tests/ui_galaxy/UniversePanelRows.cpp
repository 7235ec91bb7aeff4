// The universe panel fixture's design rows, apart from its set-up: each table's
// row loader is a template of its own.

#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "tests/ui_galaxy/UniversePanelFixture.h"

namespace game::testing {

void UniversePanelTest::LoadRows() {
    // Constellations of kinds 2 and 1 (2 first in the table), one without a kind.
    Load<CSV::CSVConstellationConfig>(
        "{ [1] = Row{ ID = 1, Name = 101, Position = 2, Coordinate = {10, 20} },"
        "  [2] = Row{ ID = 2, Name = 102, Position = 1 },"
        "  [3] = Row{ ID = 3, Name = 103, Position = 0 },"
        "  [4] = Row{ ID = 4, Name = 104, Position = 2 } }");
    CSV::CSVConstellationConfig::SetLv(4, 3);
    Load<CSV::CSVGalaxyConfig>(
        "{ [5] = Row{ GalaxyID = 5, Name = 500, Coordinate = {50, 60} }, [6] = Row{ GalaxyID = 6, Name = 600 } }");
    Load<CSV::CSVUnionGalaxyPortConfig>("{ [21] = Row{ ID = 21, Name = 210, Level = 4 } }");
    Load<CSV::CSVGalaxyPlayerPortConfig>("{ [11] = Row{ ID = 11, Name = 110 } }");
}

}  // namespace game::testing
