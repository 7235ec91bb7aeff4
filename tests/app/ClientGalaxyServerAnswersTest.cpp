// What the lower layers ask the galaxy world, answered by the client's own wiring (see
// ClientGalaxyAnswersTest.cpp). These: what the servers' messages reach, the battle's start
// and the union ports the battle server places.
#include <gtest/gtest.h>

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "network/BattleServerStub.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "tests/app/ClientGalaxyAnswersFixture.h"

namespace game::testing {
namespace {

// Feeds the client a battle start and two battle server messages, and checks what comes out on the
// far side: a request in the battle log, a refresh event or a port in the room. The first test
// works on the singletons alone, without entering a galaxy. The second needs a room for the ports,
// so it loads the port row and enters galaxy 5 first.
TEST_F(ClientGalaxyAnswersTest, ABattleStartEndsTheRunningSunDeclaration) {
    GalaxyPlayerManager::Instance().startDeclareBattle = true;
    AirShipBattleMgr::Instance().CurBattleField().InitBattle(nullptr);
    EXPECT_EQ(Sent<pb::C2SStopDeclareBattleSun>(), 1);
    EXPECT_FALSE(GalaxyPlayerManager::Instance().startDeclareBattle);
    // The first start cleared the flag, so a second one sends nothing and the count stays at 1.
    AirShipBattleMgr::Instance().CurBattleField().InitBattle(nullptr);
    EXPECT_EQ(Sent<pb::C2SStopDeclareBattleSun>(), 1);
}

TEST_F(ClientGalaxyAnswersTest, AServerPlacedUnionPortRefreshesTheUnionPortScreens) {
    Load<CSV::CSVUnionGalaxyPortConfig>("{ [21] = Row{ ID = 21, Radius = 6, ModelPath = 'union.prefab' } }");
    EnterGalaxy5();
    int refreshes = 0;
    engine::Delegate<void()> counted([&refreshes] { ++refreshes; });
    GameEventCenter::Instance().RegisterEvent(GameEventID::RefreshGensGalaxyPort, counted);
    IBattleServerHandlers* handlers = BattleServerStub::GalaxyHandlers();
    ASSERT_NE(handlers, nullptr);
    pb::S2CLocateGensGalaxyPort located;
    // The serial, 31 here and 32 below, tells the ports apart; both share the design row 21.
    located.MutablePortInfo().SetSrlId(31);
    located.MutablePortInfo().SetGensPortId(21);
    handlers->OnS2CLocateGensGalaxyPort(located);
    pb::S2CStarPortGensChange placed;
    placed.SetChange(2);
    placed.MutableInfo().SetSrlId(32);
    placed.MutableInfo().SetGensPortId(21);
    handlers->OnS2CStarPortGensChange(placed);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::RefreshGensGalaxyPort, counted);
    // One refresh for each of the two messages.
    EXPECT_EQ(refreshes, 2);
    // The lookup goes by serial, not by the design row's id, which would be 21 for both.
    EXPECT_NE(Room().GensPorts->Get(31), nullptr);
    EXPECT_NE(Room().GensPorts->Get(32), nullptr);
}

}  // namespace
}  // namespace game::testing
