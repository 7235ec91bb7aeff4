// Connecting, replacing and closing the three connections.
#include <gmock/gmock.h>

#include "tests/netmgr/NetFixture.h"
#include "tests/support/RefusingPort.h"

namespace game::nettest {
namespace {

using ::testing::ElementsAre;

// Collects the callbacks of all three connections as strings in one list, so tests can check the
// order across connections as well as within one.
class ConnectionTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Packets that reach the Lua callback are noted by command. The battle connection sets no
        // packet callback of its own; its packets arrive here too.
        Network().SetLuaCallBack([this](int32_t code, Bytes) { events.push_back("lua " + std::to_string(code)); },
                                 Events("logic"), Closes("logic"));
        Network().SetLuaCallBack_Battle(Events("battle"), Closes("battle"));
        Network().SetLuaCallBack_Chat(Events("chat"), Closes("chat"));
    }

    // The name is copied into the closure, because the delegate outlives this call's parameter.
    OnConnectedDelegate Events(std::string name) {
        return [this, name](bool ok) { events.push_back(name + (ok ? " connected" : " failed")); };
    }
    // exitGamePosts is read when the close is reported, not when the delegate is made. "after 0
    // exits" therefore says that the delegate ran before the exit was posted.
    OnDisconnectedDelegate Closes(std::string name) {
        return [this, name](int32_t code) {
            events.push_back(name + " closed " + std::to_string(code) + " after " + std::to_string(exitGamePosts) +
                             " exits");
        };
    }
    bool Heard(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    bool FramesUntilHeard(const std::string& event) {
        return FramesUntil([&] { return Heard(event); });
    }

    LoopbackGameServer first;
    LoopbackGameServer second;
    std::vector<std::string> events;
};

TEST_F(ConnectionTest, ConnectWhileConnectedClosesTheOldConnectionFirst) {
    Network().Connect("127.0.0.1", first.Port());
    ASSERT_TRUE(FramesUntilHeard("logic connected"));
    // Holding the old socket keeps its memory in use, so the new one can't get the same address
    // and the comparison below means something.
    const std::shared_ptr<CSClientSocket> old = Network().MainClientSocket();
    Network().Connect("127.0.0.1", second.Port());
    // Reported inside Connect, before the new connection started.
    EXPECT_THAT(events, ElementsAre("logic connected", "logic closed 10101 after 0 exits"));
    // The close delegate still saw 0, so the exit is posted after it, and only once.
    EXPECT_EQ(exitGamePosts, 1);
    EXPECT_NE(Network().MainClientSocket(), old);
    ASSERT_TRUE(FramesUntilHeard("logic connected"));
    EXPECT_TRUE(second.WaitForSession(0));
}

TEST_F(ConnectionTest, ReconnectingTheBattleServerGivesANewSetAndTheOldSocketStaysSilent) {
    Network().ConnetBattleServer(11, "127.0.0.1", first.Port(), "first-token", false);
    ASSERT_TRUE(FramesUntilHeard("battle connected"));
    const std::shared_ptr<CSClientSocket> oldSocket = Network().BattleClientSocket();
    const BattleServerProxy* oldProxy = Network().BattleServerProxy();
    // In flight when the connection is replaced: nothing of it may reach anyone.
    first.WaitForSession(0)->Send(900001, Bytes{1});

    Network().ConnetBattleServer(12, "127.0.0.1", second.Port(), "second-token", true);
    // A lost battle connection posts its own event and leaves the exit count at 0, unlike a lost
    // logic connection.
    EXPECT_EQ(battleGonePosts, 1);
    EXPECT_TRUE(Heard("battle closed 10101 after 0 exits"));
    EXPECT_NE(Network().BattleClientSocket(), oldSocket);
    EXPECT_NE(Network().BattleServerProxy(), oldProxy);
    EXPECT_EQ(Network().MatchRoomID(), 12);
    EXPECT_EQ(Network().BattleToken(), "second-token");
    EXPECT_TRUE(Network().IsReConnect());

    // Cleared so that the next "battle connected" can only come from the second connection.
    events.clear();
    ASSERT_TRUE(FramesUntilHeard("battle connected"));
    second.WaitForSession(0)->Send(900002, Bytes{2});
    // The new connection's packet serves as a marker: once it is heard, frames enough have passed
    // to call the old packet's absence meaningful.
    ASSERT_TRUE(FramesUntilHeard("lua 900002"));
    // The network now updates the new socket, so the old one is driven by hand to show that even
    // then it hands on nothing.
    oldSocket->Update();
    EXPECT_FALSE(Heard("lua 900001"));
    EXPECT_FALSE(oldSocket->IsValid());
    EXPECT_EQ(battleGonePosts, 1);
}

TEST_F(ConnectionTest, CleanUpClosesLogicBattleAndChatInThatOrderAndStopsTheirHeartbeats) {
    Network().Connect("127.0.0.1", first.Port());
    Network().ConnetBattleServer(1, "127.0.0.1", first.Port(), "t", false);
    Network().ConnetChatServer("127.0.0.1", second.Port());
    ASSERT_TRUE(FramesUntil([&] { return events.size() == 3; }));
    PingMgr& pings = PingMgr::Instance();
    pings.StartLogicPing();
    pings.StartBattlePing();
    pings.StartChatPing();
    events.clear();

    Network().CleanUp();
    // The counts give the order in detail: the logic delegate runs at 0 exits, then the exit is
    // posted, and battle and chat close after it, both at 1. Neither of them posts another.
    EXPECT_THAT(events, ElementsAre("logic closed 10101 after 0 exits", "battle closed 10101 after 1 exits",
                                    "chat closed 10101 after 1 exits"));
    EXPECT_FALSE(pings.LogicPing().IsActive());
    EXPECT_FALSE(pings.BattlePing().IsActive());
    EXPECT_FALSE(pings.ChatPing().IsActive());
    EXPECT_EQ(Network().MainClientSocket(), nullptr);
    // A second call must be harmless: the list stays at three events.
    Network().CleanUp();  // nothing left to close
    EXPECT_EQ(events.size(), 3u);
    Network().MainSend(100001, Bytes{1});  // no connection: nothing happens
}

TEST_F(ConnectionTest, ChatMayConnectOnlyWithAValidLogicConnectionAndNoValidBattleOne) {
    EXPECT_FALSE(Network().IsCanConnetChat());
    Network().Connect("127.0.0.1", first.Port());
    ASSERT_TRUE(FramesUntilHeard("logic connected"));
    EXPECT_TRUE(Network().IsCanConnetChat());

    // Only the device's reported reachability changes here. The logic connection stays open, yet
    // chat is refused until the network is reachable again.
    engine::DeviceNetwork::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Network().GetNetConnectState());
    EXPECT_FALSE(Network().IsCanConnetChat());
    engine::DeviceNetwork::SetReachabilityOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);

    // A valid battle connection blocks chat even though the logic one still stands; closing it
    // lifts the block without reconnecting anything.
    Network().ConnetBattleServer(1, "127.0.0.1", second.Port(), "t", false);
    ASSERT_TRUE(FramesUntilHeard("battle connected"));
    EXPECT_FALSE(Network().IsCanConnetChat());
    Network().CloseBattleServer();
    EXPECT_TRUE(Network().IsCanConnetChat());
}

TEST_F(ConnectionTest, AnAddressThatDoesNotResolveThrowsAndAFailedConnectReachesLua) {
    // An unresolvable address throws out of Connect itself, while a refused port is reported
    // later, through the close delegate during the frames that follow.
    EXPECT_THROW(Network().Connect("", 1), std::runtime_error);
    EXPECT_EQ(Network().LogicServerProxy() != nullptr, true);

    // A port nobody listens on: the connect fails and the socket closes with 10049.
    const testsupport::RefusingPort refusing;
    Network().ConnetChatServer("127.0.0.1", refusing.Port());
    ASSERT_TRUE(FramesUntil([&] { return Heard("chat closed 10049 after 0 exits"); }));
    EXPECT_NE(Network().ChatSocket(), nullptr);  // kept, dead, until replaced or closed
    EXPECT_FALSE(Network().ChatSocket()->IsValid());
}

TEST_F(ConnectionTest, ADelegateThatFailsIsLoggedAndTheCloseIsStillCarriedThrough) {
    // Replaces the fixture's logic delegates with a close delegate that throws. The exception must
    // not escape CloseGameServer or cut it short: it goes to the error log, and the exit post and
    // the end of the heartbeat still follow.
    Network().SetLuaCallBack({}, Events("logic"), [](int32_t) { throw std::runtime_error("script error"); });
    Network().Connect("127.0.0.1", first.Port());
    ASSERT_TRUE(FramesUntilHeard("logic connected"));
    // Started so that its stopping can be seen; an idle heartbeat would pass the last check
    // without proving anything.
    PingMgr::Instance().StartLogicPing();
    Network().CloseGameServer();
    EXPECT_TRUE(Logged(engine::LogType::Error, "script error"));
    EXPECT_EQ(exitGamePosts, 1);
    EXPECT_FALSE(PingMgr::Instance().LogicPing().IsActive());
}

}  // namespace
}  // namespace game::nettest
