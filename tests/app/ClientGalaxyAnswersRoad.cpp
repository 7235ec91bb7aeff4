// The galaxy answers fixture's galaxy manager, room and own fleet, and the road into
// galaxy 5.

#include "tests/app/ClientGalaxyAnswersFixture.h"

#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "platform/engine/Engine.h"
#include "protocol/messages/galaxy_entry.pb.h"

namespace game::testing {

// Gives the tests short access to the galaxy manager, its room and the own fleet, and plays the
// server's part in entering galaxy 5. Room() dereferences the manager's room, so it needs one to
// exist, while OwnFleet() answers null when the room has no fleets or no fleet manager.
GalaxyManager& ClientGalaxyAnswersTest::Manager() { return GalaxyManager::Instance(); }

GalaxyRoom& ClientGalaxyAnswersTest::Room() { return *Manager().Room(); }

GalaxyFleetMain* ClientGalaxyAnswersTest::OwnFleet() {
    GalaxyFleetManager* fleets = Room().Fleets ? Room().Fleets->FleetManager() : nullptr;
    return fleets != nullptr ? fleets->FleetMain() : nullptr;
}

void ClientGalaxyAnswersTest::EnterGalaxy5() {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    pb::S2CEnterGalaxyRoom reply;
    pb::ProtoFighterInfo& own = reply.MutableMyFighterInfo();
    own.SetPlayerId(kOwnPlayer);
    own.MutableDir().SetY(1.0f);
    pb::ProtoBattleShipInfo ship;
    // Ship 1 is the row that LoadGalaxyRows gives the ship table.
    ship.SetShipId(1);
    ship.SetShipSrl(700);
    own.taskShips().push_back(ship);
    own.ships().push_back(ship);
    Manager().ResEnterRoom(reply);
    pb::S2CGetAllGalaxyDoors doors;
    doors.doors().emplace_back().SetGalaxy(5);
    Manager().ResGetAllDoors(doors);
    // Three frames of 0.02 s pass before the room is expected to be on.
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Frame(0.02f);
    ASSERT_TRUE(Room().IsOn);
    ASSERT_NE(OwnFleet(), nullptr);
}

}  // namespace game::testing
