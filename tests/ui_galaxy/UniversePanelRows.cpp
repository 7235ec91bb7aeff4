// The universe panel fixture's constellation rows, apart from its set-up: each table's
// row loader is a template of its own.

#include "config/tables/CSVConstellationConfig.h"
#include "tests/ui_galaxy/UniversePanelFixture.h"

namespace game::testing {

void UniversePanelTest::LoadConstellationRows() {
    // Constellations of kinds 2 and 1 (2 first in the table), one without a kind.
    Load<CSV::CSVConstellationConfig>(
        "{ [1] = Row{ ID = 1, Name = 101, Position = 2, Coordinate = {10, 20} },"
        "  [2] = Row{ ID = 2, Name = 102, Position = 1 },"
        "  [3] = Row{ ID = 3, Name = 103, Position = 0 },"
        "  [4] = Row{ ID = 4, Name = 104, Position = 2 } }");
    CSV::CSVConstellationConfig::SetLv(4, 3);
}

}  // namespace game::testing
