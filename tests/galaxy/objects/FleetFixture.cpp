// The fleet fixture's set-up and tear-down, compiled once for every test that derives
// from it.

#include "tests/galaxy/objects/FleetFixture.h"

#include "battle/units/ShipJoystick.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"

namespace game::testing {

FleetTest::FleetTest() = default;
FleetTest::~FleetTest() = default;

void FleetTest::SetUp() {
    GalaxyObjectsTest::SetUp();
    GalaxyObjectsServices::InstallWorld(&fleetWorld);
    GalaxyObjectsServices::InstallBattleProxy(&proxy);
    Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'ship.prefab' } }");
    Load<CSV::CSVAirShipConfig>(kFleetShipRows);
    Load<CSV::CSVGlobalParam>(
        "{ Row{ ID = 1, Type = 1, Key = 'ShipMoveSynTime', Value = '0.5' },"
        "  Row{ ID = 2, Type = 1, Key = 'FollowTheLateralOffset', Value = '2' },"
        "  Row{ ID = 3, Type = 1, Key = 'FollowTheVerticalOffset', Value = '3' },"
        "  Row{ ID = 4, Type = 1, Key = 'NpcAttackMaxNum', Value = '3.7' },"
        "  Row{ ID = 5, Type = 1, Key = 'DiggingInsectMines', Value = '5' } }");
    own = Fighter(kSelf, {{1, 11}, {2, 12}});
    State().MyFightInfo = own;
    room.hasShip = false;
    fleets.Init();
}

void FleetTest::TearDown() {
    fleets.Clear();
    State().SetTrigger(nullptr);
    State().MyFightInfo = nullptr;
    ShipJoystick::SetIsOn(false);
    ShipJoystick::SetDelta(engine::Vector2::zero());
    GalaxyObjectsServices::InstallBattleProxy(nullptr);
    GalaxyObjectsTest::TearDown();
}

}  // namespace game::testing
