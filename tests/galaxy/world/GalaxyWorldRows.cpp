// The design rows of the world fixture: each table's row loader is a template of its own,
// so they are compiled here, apart from the fixture's set-up and road.

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyFactionsConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVStellarWarfareConfig.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {

// The ids refer to each other: faction 2 lives in galaxy 8, so that row must stay. Only galaxy 6
// carries Random = 1.
void GalaxyWorldTest::LoadWorldRows() {
    Load<CSV::CSVGalaxyConfig>(
        "{ [5] = Row{ GalaxyID = 5, MapID = 5, Coordinate = {30, 40}, Staticid = {} },"
        "  [6] = Row{ GalaxyID = 6, MapID = 5, Random = 1, Coordinate = {0, 0} },"
        "  [8] = Row{ GalaxyID = 8, MapID = 5 }, [12] = Row{ GalaxyID = 12, MapID = 5 } }");
    Load<CSV::CSVGalaxyFactionsConfig>("{ [2] = Row{ Id = 2, Reward = '', Location = 8 } }");
    // The values are text, also for numbers; the initial galaxy is a fraction on purpose of the
    // row, '3.7', not a whole id.
    LoadGlobals(
        "{ Row{ ID = 1, Type = 1, Key = 'GalaxyShipSaveTime', Value = '10' },"
        "  Row{ ID = 2, Type = 1, Key = 'InitialGalaxyID', Value = '3.7' } }");
}

void GalaxyWorldTest::LoadGlobals(const std::string& rows) { Load<CSV::CSVGlobalParam>(rows); }

// The ship row's key 1 is the ship id that Fighter writes into its records, and its ShipMode 80
// names the asset row above it; change these numbers together.
void GalaxyWorldTest::LoadShipRows() {
    Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'ship.prefab' } }");
    Load<CSV::CSVAirShipConfig>(
        "{ [1] = Row{ Id = 1, LogicSize = '2;2', CircleSize = 4, Speed2 = 10, SelfAngleSpeed2 = 90,"
        "             Lattice = 6, Fuel = 100, FuelCost = 2, ShipMode = 80, surroundInterval = 1,"
        "             surroundSpeed = 1 } }");
}

// A chain of ids: sun 40 names fight 3, and warfare row 3 names map 5.
void GalaxyWorldTest::LoadSun40Rows() {
    Load<CSV::CSVGalaxySunConfig>("{ [40] = Row{ StarID = 40, StarFightID = 3 } }");
    Load<CSV::CSVStellarWarfareConfig>("{ [3] = Row{ Id = 3, MapID = 5 } }");
}

}  // namespace game::testing
