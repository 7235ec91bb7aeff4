// The mini-map fixture's design rows, apart from its set-up: each table's row loader is a
// template of its own.

#include "config/tables/CSVFactionTypeConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "tests/ui_galaxy/MiniMapFixture.h"

namespace galaxyhudtest {

void MiniMapTest::LoadRows() {
    Load<game::CSV::CSVGalaxyConfig>(
        "{ [3] = Row{ GalaxyID = 3, Name = 100, MinMap = 0.1, MinMap2 = 0.5, Type = 2 } }");
    Load<game::CSV::CSVGalaxySunConfig>("{ [9] = Row{ ID = 9, Name = 300 } }");
    Load<game::CSV::CSVFactionTypeConfig>("{ [2] = Row{ Id = 2, StarringColor = '00FF00' } }");
}

}  // namespace galaxyhudtest
