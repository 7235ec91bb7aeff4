// The galaxy information pop fixture's design rows but the player port's, apart from its
// set-up: each table's row loader is a template of its own.

#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "tests/ui_galaxy/GalaxyInfoPopFixture.h"

namespace game::testing {

// Nothing shows a missing id until the pop builds its lists, so the gaps between these tables are
// part of the data: star 42 and planet 59 are named by galaxy 5 but have no row here.
void GalaxyInfoPopTest::LoadRows() {
    Load<CSV::CSVConstellationConfig>("{ [3] = Row{ ID = 3, Name = 300 } }");
    Load<CSV::CSVGalaxyConfig>(
        "{ [5] = Row{ GalaxyID = 5, Name = 500, Belong = 3, SecureText = 501, SafeParameter = 20, MinMap = 0.5,"
        "              Star = {41, 42}, PlanetID = {51, 59}, MineID = {61, 62}, RloePortBonus = 1.5 },"
        "  [6] = Row{ GalaxyID = 6, Name = 600, Type = 2, MinMap = 1 } }");
    Load<CSV::CSVGalaxySunConfig>("{ [41] = Row{ StarID = 41, Name = 410, MapIcon = 'sun.png', Size = 2 } }");
    Load<CSV::CSVGalaxyPlanetConfig>(
        "{ [51] = Row{ ID = 51, Name = 510, MapIcon = 'planet.png', Coordinate = {8, 9} } }");
    // Coordinates are text with a semicolon between x and y; the tests expect '7;1' of mine 62 to
    // reach its row as (7, 1).
    Load<CSV::CSVGalaxyMineConfig>(
        "{ [61] = Row{ ID = 61, Name = 610, Coordinate = '3;4', MapIcon = 'mine.png', IconSize = 1 },"
        "  [62] = Row{ ID = 62, Name = 620, Coordinate = '7;1', MapIcon = '' } }");
    // The two ports differ in Type so that one listing covers both cases: port 21 shows its tax
    // lines, while port 22 keeps them hidden.
    Load<CSV::CSVUnionGalaxyPortConfig>(
        "{ [21] = Row{ ID = 21, Type = 1, Name = 210, MapIcon = 'u.png', Size = 1 },"
        "  [22] = Row{ ID = 22, Type = 2, Name = 220 } }");
}

}  // namespace game::testing
