// The ready-made galaxy requests, as the servers receive them.
#include <gmock/gmock.h>

#include "network/BusyMask.h"
#include "network/C2SNet.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/ship.pb.h"
#include "tests/netmgr/NetFixture.h"

namespace game::nettest {
namespace {

using ::testing::ElementsAre;

// Hiding is ignored, so shown is a running total of requests to show the mask, not its current
// state.
struct CountingMask : IBusyMask {
    void SetShowBusy() override { ++shown; }
    void SetHideBusy() override {}
    int shown = 0;
};

// An empty optional, the initial state, stands for having no fleet to ask; a test fills it to
// provide ships.
struct FleetShips : IMainFleetShips {
    std::optional<std::vector<int64_t>> MainFleetShipSrls() const override { return ships; }
    std::optional<std::vector<int64_t>> ships;
};

// Gives the network two loopback servers and installs the mask and fleet doubles. Both are passed
// as pointers to members of the fixture, so TearDown takes them out again.
class C2SNetTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        BusyMask::Install(&mask);
        C2SNet::SetMainFleetShips(&fleet);
    }
    void TearDown() override {
        BusyMask::Install(nullptr);
        C2SNet::SetMainFleetShips(nullptr);
        NetTest::TearDown();
    }

    // Adding the bool counts successful connections only: a failed one adds 0, the total never
    // reaches 2 and the wait fails.
    void ConnectBoth() {
        int connections = 0;
        Network().SetLuaCallBack({}, [&](bool ok) { connections += ok; }, {});
        Network().SetLuaCallBack_Battle([&](bool ok) { connections += ok; }, {});
        Network().Connect("127.0.0.1", logic.Port());
        Network().ConnetBattleServer(3, "127.0.0.1", battle.Port(), "t", false);
        ASSERT_TRUE(FramesUntil([&] { return connections == 2; }));
    }

    // Renders frames until both servers together received `count` frames.
    void SentFrames(size_t count) {
        ASSERT_TRUE(FramesUntil([&] { return logic.Received().size() + battle.Received().size() >= count; }));
    }

    // Decodes the newest frame of this message type that the server received. With none there, it
    // records a failure and returns a default message, since a gtest ASSERT can't be used in a
    // function that returns a value.
    template <class Message>
    Message Last(const LoopbackGameServer& server) {
        const std::vector<ReceivedFrame> frames = FramesOf(server, Message::Info().command);
        EXPECT_FALSE(frames.empty()) << Message::Info().name;
        return frames.empty() ? Message{} : *protocol::Decode<Message>(frames.back().body);
    }

    LoopbackGameServer logic;
    LoopbackGameServer battle;
    CountingMask mask;
    FleetShips fleet;
    static C2SNet& Net() { return C2SNet::Instance(); }
};

// busyAfter is the total since the start of the test, not a count per call, so the order of rows
// matters. It goes from 1 to 2 on the second row and stays at 2 on the third, meaning that request
// doesn't raise the mask. Four of the twelve requests do.
TEST_F(C2SNetTest, RequestsReachTheirServerWithTheirFieldsAndTheBusyMaskWhereTheyWaitForAReply) {
    ConnectBoth();
    struct Case {
        std::function<void()> call;
        const LoopbackGameServer* server;
        int32_t command;
        int busyAfter;
    };
    const Case cases[] = {
        {[&] { Net().C2SGetAllGalaxyInfo(); }, &logic, 106010, 1},
        {[&] { Net().C2SGetAllGalaxyDoors(); }, &logic, 106034, 2},
        {[&] { Net().C2SGetGensGalaxyPorts(); }, &logic, 101539, 2},
        {[&] {
             Net().C2SGalaxyMark({3, 5});
         },
         &logic, 106098, 2},
        {[&] { Net().C2SGetMarkGalaxy(); }, &logic, 106099, 2},
        {[&] { Net().C2SRecoveryAllEnergy(); }, &battle, 106066, 2},
        {[&] { Net().C2SRecoveryEnergy(25, 1); }, &battle, 106031, 2},
        {[&] { Net().C2SPlanetPullBack(88); }, &battle, 106073, 2},
        {[&] { Net().C2SGensGalaxyPortSkip(1, 2, 3, 4); }, &battle, 106062, 3},
        {[&] { Net().C2SChallengeMonsterMine(77); }, &battle, 106075, 4},
        {[&] { Net().C2SChallengeMonsterMineResult(77, 1); }, &battle, 106076, 4},
        {[&] { Net().C2SGetSelfPlayerStarPort(); }, &battle, 106090, 4},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(mask.shown, c.busyAfter) << c.command;
        // Waits until the frame has arrived before the server's list is read; sent grows by one
        // per row because each call sends exactly one frame.
        SentFrames(++sent);
        EXPECT_EQ(FramesOf(*c.server, c.command).size(), 1u) << c.command;
    }

    EXPECT_THAT(Last<pb::C2SGalaxyMark>(logic).markGalaxyId(), ElementsAre(3, 5));
    const pb::C2SRecoveryEnergy energy = Last<pb::C2SRecoveryEnergy>(battle);
    EXPECT_EQ(energy.addNum(), 25.0f);
    EXPECT_EQ(energy.isFree(), 1);
    // Four different numbers, so two swapped arguments would show up.
    const pb::C2SGensGalaxyPortSkip skip = Last<pb::C2SGensGalaxyPortSkip>(battle);
    EXPECT_EQ(skip.fromGensPortSrlId(), 1);
    EXPECT_EQ(skip.targetGensPortSrlId(), 2);
    EXPECT_EQ(skip.targetGalaxyId(), 3);
    EXPECT_EQ(skip.targetStarPortId(), 4);
    EXPECT_EQ(Last<pb::C2SChallengeMonsterMineResult>(battle).result(), 1);
}

TEST_F(C2SNetTest, PreparationCostGoesPerMainFleetShipAndNothingLeavesWithoutShipsOrMine) {
    ConnectBoth();
    // Both silent calls go first: one has no ships to name, the other has mine 0. Any frame from
    // them would add to the total, which must be exactly 1 after the third call.
    Net().C2SCostShipPrepare(4);  // no room: nothing
    Net().C2SChallengeMonsterMine(0);
    fleet.ships = std::vector<int64_t>{501, 502};
    Net().C2SCostShipPrepare(4);
    SentFrames(1);
    EXPECT_EQ(logic.Received().size() + battle.Received().size(), 1u);
    const pb::C2SCostShipPrepare cost = Last<pb::C2SCostShipPrepare>(logic);
    // One entry per ship, keyed by the ship's serial with the argument as value: ships 501 and 502
    // with cost 4 give 501 to 4 and 502 to 4.
    ASSERT_EQ(cost.shipCostPrepare().size(), 2u);
    EXPECT_EQ(cost.shipCostPrepare()[0].key(), 501);
    EXPECT_EQ(cost.shipCostPrepare()[1].key(), 502);
    EXPECT_EQ(cost.shipCostPrepare()[1].value(), 4);
    EXPECT_EQ(mask.shown, 0);
}

// Both requests raise the mask when connected, as the table above shows. Here nothing is sent, so
// no reply could ever take the mask down, and it must not appear.
TEST_F(C2SNetTest, ARequestBeforeAnyConnectionIsDroppedWithoutTheBusyMask) {
    Net().C2SGetAllGalaxyInfo();
    Net().C2SChallengeMonsterMine(9);
    EXPECT_EQ(mask.shown, 0);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "C2SGetAllGalaxyInfo dropped"));
}

}  // namespace
}  // namespace game::nettest
