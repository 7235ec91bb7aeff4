// The fleet fixture's set-up and tear-down, compiled once for every test that derives
// from it.

#include "tests/galaxy/objects/FleetFixture.h"

#include "battle/units/ShipJoystick.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "galaxy/objects/GalaxyMainShip.h"

namespace game::testing {

FleetTest::FleetTest() = default;
FleetTest::~FleetTest() = default;

void FleetTest::SetUp() {
    GalaxyObjectsTest::SetUp();
    // The base set-up has just installed its own world, so this call must come after it to put
    // fleetWorld in its place.
    GalaxyObjectsServices::InstallWorld(&fleetWorld);
    GalaxyObjectsServices::InstallBattleProxy(&proxy);
    // Each row of kFleetShipRows has ShipMode = 80, which is the key of this row.
    Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'ship.prefab' } }");
    Load<CSV::CSVAirShipConfig>(kFleetShipRows);
    Load<CSV::CSVGlobalParam>(
        "{ Row{ ID = 1, Type = 1, Key = 'ShipMoveSynTime', Value = '0.5' },"
        "  Row{ ID = 2, Type = 1, Key = 'FollowTheLateralOffset', Value = '2' },"
        "  Row{ ID = 3, Type = 1, Key = 'FollowTheVerticalOffset', Value = '3' },"
        "  Row{ ID = 4, Type = 1, Key = 'NpcAttackMaxNum', Value = '3.7' },"
        "  Row{ ID = 5, Type = 1, Key = 'DiggingInsectMines', Value = '5' } }");
    own = Fighter(kSelf, {{1, 11}, {2, 12}});
    // The record is passed on by pointer, here to State() and in Enter() to the manager, so a
    // later edit through own is made to that same record.
    State().MyFightInfo = own;
    room.hasShip = false;
    fleets.Init();
}

void FleetTest::TearDown() {
    // Clears the manager while the proxy and fleetWorld are still installed; the base tear-down
    // takes the world out afterwards.
    fleets.Clear();
    State().SetTrigger(nullptr);
    State().MyFightInfo = nullptr;
    ShipJoystick::SetIsOn(false);
    ShipJoystick::SetDelta(engine::Vector2::zero());
    GalaxyObjectsServices::InstallBattleProxy(nullptr);
    GalaxyObjectsTest::TearDown();
}

std::shared_ptr<pb::ProtoFighterInfo> FleetTest::Fighter(std::int64_t playerId,
                                                         std::vector<std::pair<std::int32_t, std::int64_t>> ships,
                                                         engine::Vector2 pos, engine::Vector2 dir) {
    auto record = std::make_shared<pb::ProtoFighterInfo>();
    record->SetPlayerId(playerId);
    record->MutablePos().SetX(pos.x);
    record->MutablePos().SetY(pos.y);
    record->MutableDir().SetX(dir.x);
    record->MutableDir().SetY(dir.y);
    // Each ship goes into both lists, so a test that wants one outside the battle line-up erases
    // it from ships() afterwards.
    for (const auto& [shipId, srl] : ships) {
        pb::ProtoBattleShipInfo ship;
        ship.SetShipId(shipId);
        ship.SetShipSrl(srl);
        record->taskShips().push_back(ship);
        record->ships().push_back(ship);
    }
    return record;
}

// The serial is derived from the player, so player 20 gets ship 2000 and two different players get
// different serials.
pb::ProtoFighterInfo FleetTest::Other(std::int64_t playerId, engine::Vector2 pos, engine::Vector2 dir) {
    return *Fighter(playerId, {{1, playerId * 100}}, pos, dir);
}

void FleetTest::Enter() {
    GalaxyRoomInfo info;
    info.myFighterInfo = own;
    fleets.EnterRoom(info);
}

}  // namespace game::testing
