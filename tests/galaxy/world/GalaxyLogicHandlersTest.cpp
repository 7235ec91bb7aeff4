// The logic server's galaxy lists and gates, as the galaxy world answers them.

#include <gmock/gmock.h>

#include "core/events/GameEventCenter.h"
#include "galaxy/world/GalaxyLogicHandlers.h"
#include "galaxy/world/GalaxyManager.h"
#include "tests/galaxy/world/GalaxyHandlersFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Hands built replies straight to the logic server's handlers and checks where each one ends: in
// the galaxy manager's state, in a post on the event centre, or in the busy mask's hide count. The
// handlers and the manager work on the same room, so entering a galaxy through the manager is what
// RoomIsOn reports here.
class GalaxyLogicHandlersTest : public GalaxyHandlersTest {
protected:
    GalaxyLogicHandlers logicHandlers;
};

TEST_F(GalaxyLogicHandlersTest, TheGalaxyListsReachTheManagerAndThePlayerState) {
    // An enter has to be in flight for the galaxy list to continue it. With camp galaxy 0 the last
    // entered galaxy, 5, becomes the target.
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    logicHandlers.OnS2CGetAllGalaxyInfo(info);
    EXPECT_EQ(busy.hidden, 1);
    EXPECT_EQ(Manager().EnteringGalaxyId(), 5);

    int portPosts = 0;
    int gensPosts = 0;
    int markPosts = 0;
    // The delegates capture counters on this test's stack, so they keep names and are unregistered
    // at the end; the event centre lives on after the test.
    engine::Delegate<void(std::shared_ptr<pb::S2CGetGalaxyStarPortInfo>)> onPorts([&](auto) { ++portPosts; });
    engine::Delegate<void(std::shared_ptr<pb::S2CGetGensGalaxyPorts>)> onGens([&](auto) { ++gensPosts; });
    engine::Delegate<void()> onMark([&] { ++markPosts; });
    GameEventCenter::Instance().RegisterEvent(GameEventID::GalaxyPortInfo, onPorts);
    GameEventCenter::Instance().RegisterEvent(GameEventID::OnS2CGetGensGalaxyPorts, onGens);
    GameEventCenter::Instance().RegisterEvent(GameEventID::GalaxyMarkRefresh, onMark);
    pb::S2CGetGalaxyStarPortInfo ports;
    ports.starPorts().resize(1);
    logicHandlers.OnS2CGetGalaxyStarPortInfo(ports);
    // A reply without ports still posts its event.
    logicHandlers.OnS2CGetGensGalaxyPorts(pb::S2CGetGensGalaxyPorts{});
    logicHandlers.SetGalaxyMark({5, 6});
    EXPECT_EQ(portPosts, 1);
    EXPECT_EQ(gensPosts, 1);
    EXPECT_EQ(markPosts, 1);
    EXPECT_THAT(Manager().GalaxyMarkList, ElementsAre(5, 6));
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::GalaxyPortInfo, onPorts);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::OnS2CGetGensGalaxyPorts, onGens);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::GalaxyMarkRefresh, onMark);
}

TEST_F(GalaxyLogicHandlersTest, TheDoorsHideTheBusyMaskAndANewRoomLeavesTheOneThatIsOn) {
    EXPECT_FALSE(logicHandlers.RoomIsOn());
    EnterGalaxy5();
    // The count restarts so that the 1 below belongs to the gate reply alone.
    busy.hidden = 0;
    logicHandlers.OnS2CGetAllGalaxyDoors(Doors());
    EXPECT_EQ(busy.hidden, 1);
    EXPECT_TRUE(logicHandlers.RoomIsOn());
    logicHandlers.ExitRoom();
    EXPECT_FALSE(logicHandlers.RoomIsOn());
}

}  // namespace
}  // namespace game::testing
