// The galaxy answers fixture's design rows, in a source of their own: each table's row
// loader is a template of its own.

#include "tests/app/ClientGalaxyAnswersFixture.h"

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxySkillConfig.h"

namespace game::testing {

// Loads the smallest set of design rows the road into galaxy 5 uses, written as Lua tables. The
// rows refer to each other: galaxy 5 names map 5, and ship 1 names asset 80 as its ShipMode.
void ClientGalaxyAnswersTest::LoadGalaxyRows() {
    Load<CSV::CSVGalaxyConfig>("{ [5] = Row{ GalaxyID = 5, MapID = 5, Coordinate = {30, 40}, Staticid = {} } }");
    // The 3 is the day's mining allowance the tests expect before a skill adds to it.
    Load<CSV::CSVGlobalParam>(
        "{ Row{ ID = 1, Type = 1, Key = 'GalaxyShipSaveTime', Value = '10' },"
        "  Row{ ID = 2, Type = 1, Key = 'InitialCollectionMining', Value = '3' } }");
    Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'ship.prefab' } }");
    Load<CSV::CSVAirShipConfig>(
        "{ [1] = Row{ Id = 1, LogicSize = '2;2', CircleSize = 4, Speed2 = 10, SelfAngleSpeed2 = 90,"
        "             Lattice = 6, Fuel = 100, FuelCost = 2, ShipMode = 80, surroundInterval = 1,"
        "             surroundSpeed = 1 } }");
    // Parameter counts per level: skill 201 at level 2 gives 2 * 2 = 4 for buff 12.
    Load<CSV::CSVGalaxySkillConfig>(
        "{ [201] = Row{ Id = 201, Type = 1, BUFF = 12, Parameter = 2, Condition = 0 },"
        "  [202] = Row{ Id = 202, Type = 1, BUFF = 113, Parameter = 20, Condition = 0 } }");
}

}  // namespace game::testing
