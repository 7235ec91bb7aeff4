// The heartbeats of the connection manager's connections on the seconds the
// test counts: lost pings, pauses, the tip and the battle clock.
#include <gmock/gmock.h>

#include <chrono>

#include "protocol/messages/fight_room.pb.h"
#include "tests/netmgr/NetFixture.h"

namespace game::nettest {
namespace {

using ::testing::ElementsAre;

// Command numbers by which the tests count the pings that the logic, battle and chat servers
// received.
constexpr int32_t kPing = 1005;
constexpr int32_t kFightPing = 101099;
constexpr int32_t kChatPing = 102003;

const char* const kLoginPopRecorder = R"lua(
  function EnterLoginPop(reason) loginPop = reason end
  tips = {}
  function CtrlNetWorkTip(show) tips[#tips + 1] = tostring(show) end
)lua";

class HeartbeatTest : public NetTest {
protected:
    // The three connections write to the same two vectors, so a test can check the order of events
    // across connections and not just within one.
    void SetUp() override {
        NetTest::SetUp();
        StartLua(kLoginPopRecorder);
        Network().SetLuaCallBack({}, Recorder("logic connected"), Closes("logic"));
        Network().SetLuaCallBack_Battle(Recorder("battle connected"), Closes("battle"));
        Network().SetLuaCallBack_Chat(Recorder("chat connected"), Closes("chat"));
    }

    // The name is captured by value because the callback outlives this call. A failed connect
    // leaves no entry, so an entry in connected means success.
    OnConnectedDelegate Recorder(std::string name) {
        return [this, name](bool ok) {
            if (ok) connected.push_back(name);
        };
    }
    // Joins name and code into one string, as in "logic 10101".
    OnDisconnectedDelegate Closes(std::string name) {
        return [this, name](int32_t code) { closes.push_back(name + " " + std::to_string(code)); };
    }

    // Waits for the socket as well as the callback. The wait on connected means something only if
    // the vector was empty before the call.
    void ConnectLogic() {
        Network().Connect("127.0.0.1", logicServer.Port());
        ASSERT_TRUE(FramesUntil([&] { return Network().MainClientSocket()->IsValid() && !connected.empty(); }));
    }
    // The size is compared for equality, so connected must be empty on entry; a name left from
    // earlier would end the wait too soon or let the count pass 3.
    void ConnectAll() {
        ConnectLogic();
        Network().ConnetBattleServer(7, "127.0.0.1", battleServer.Port(), "room-token", false);
        Network().ConnetChatServer("127.0.0.1", chatServer.Port());
        ASSERT_TRUE(FramesUntil([&] { return connected.size() == 3; }));
    }

    // Renders frames until `server` has received `count` frames of `command`.
    bool ReceivedBy(const LoopbackGameServer& server, int32_t command, size_t count) {
        return FramesUntil([&] { return FramesOf(server, command).size() >= count; });
    }

    // Empty as long as the Lua global is nil, that is, until EnterLoginPop has been called.
    std::optional<std::string> LoginPop() { return Lua().Globals().Get<std::optional<std::string>>("loginPop"); }

    LoopbackGameServer logicServer;
    LoopbackGameServer battleServer;
    LoopbackGameServer chatServer;
    std::vector<std::string> connected;
    std::vector<std::string> closes;
};

// The test sends no reply. The first ping leaves at the start and the second at second 5; at
// second 10 the connections close instead of a third ping leaving, so the server ends with two
// ping frames.
TEST_F(HeartbeatTest, TheThirdLostLogicPingClosesEveryConnectionAndOpensTheLoginPopUp) {
    ConnectAll();
    PingMgr& pings = PingMgr::Instance();
    pings.StartLogicPing();
    ASSERT_TRUE(ReceivedBy(logicServer, kPing, 1));
    for (int second = 1; second <= 10; ++second) {
        pings.HeartbeatSecond();
        Frames(1);
        // Waits for the second ping to cross the socket before more seconds are counted, so that
        // the final count of 2 does not depend on delivery speed.
        if (second == 5) {
            ASSERT_TRUE(ReceivedBy(logicServer, kPing, 2));
        }
        // One second before the limit nothing may have closed yet.
        if (second == 9) {
            ASSERT_TRUE(closes.empty());
        }
    }

    // The lost logic heartbeat takes the other two connections with it, in this order and with the
    // same code.
    EXPECT_THAT(closes, ElementsAre("logic 10101", "battle 10101", "chat 10101"));
    EXPECT_EQ(exitGamePosts, 1);
    EXPECT_EQ(battleGonePosts, 1);
    EXPECT_EQ(LoginPop(), "NetworkTimeout");
    EXPECT_FALSE(pings.LogicPing().IsActive());  // stopped by the close
    EXPECT_EQ(FramesOf(logicServer, kPing).size(), 2u);
}

// The heartbeat thread itself against the main loop: it counts the seconds while frames
// render and the replies come in, and during a pause it sends the logic ping itself.
TEST_F(HeartbeatTest, TheHeartbeatThreadCountsBesideTheFramesAndPingsWhilePaused) {
    // The old instance goes first, so that the Instance() call after the flag is set builds a new
    // manager that runs the thread.
    PingMgr::Instance().DestroyInstance();
    PingMgr::SetRunHeartbeatThread(true);
    PingMgr& pings = PingMgr::Instance();
    ConnectAll();
    pings.StartLogicPing();
    pings.StartChatPing();
    ASSERT_TRUE(ReceivedBy(logicServer, kPing, 1));
    // This test runs on real time. In 2.5 s the thread can count two whole seconds, yet stays
    // short of the 5 s at which the next logic ping is due.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(2500)) Frames(1);
    EXPECT_GE(pings.LogicPing().TickTime(), 2) << "the thread counts the seconds while frames render";

    engine::Engine::Pause(true);
    // Counted after the pause has begun. The wait below renders no frame, and its 8 s are longer
    // than the 5 s between logic pings.
    const size_t before = FramesOf(logicServer, kPing).size();
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return FramesOf(logicServer, kPing).size() > before; }, std::chrono::seconds(8)))
        << "no frame renders: the thread sent it";
    engine::Engine::Pause(false);
    Frames(2);
    EXPECT_TRUE(closes.empty());
    pings.DestroyInstance();  // stops and joins the thread before the fixture's teardown
}

// Seconds are counted by direct calls, so three minutes take no real time. 179 s give 179 / 5 = 35
// pings and the connection stays; 180 s give 36 and it ends.
TEST_F(HeartbeatTest, WhilePausedTheThreadKeepsTheLogicConnectionForUpTo180Seconds) {
    struct Case {
        uint32_t seconds;
        bool ends;
    };
    PingMgr& pings = PingMgr::Instance();
    // The ending case has to come last: loginPop is not cleared between cases, so its value would
    // be seen by a case that follows.
    for (const Case c : {Case{179, false}, Case{180, true}}) {
        SCOPED_TRACE(c.seconds);
        // ConnectAll waits for exactly three names, so the names of the previous case must go
        // first.
        connected.clear();
        ConnectAll();  // closing what the previous case left open
        // Cleared after ConnectAll, because reconnecting closes the previous case's connections
        // and records those closes.
        closes.clear();
        exitGamePosts = 0;
        pings.StartLogicPing();
        pings.StartBattlePing();
        // The servers live as long as the fixture, so frames of the previous case still count; the
        // 1 is the ping just started.
        const size_t logicBefore = FramesOf(logicServer, kPing).size() + 1;
        const size_t battleBefore = FramesOf(battleServer, kFightPing).size() + 1;
        ASSERT_TRUE(ReceivedBy(logicServer, kPing, logicBefore));
        ASSERT_TRUE(ReceivedBy(battleServer, kFightPing, battleBefore));

        engine::Engine::Pause(true);
        for (uint32_t second = 0; second < c.seconds; ++second) pings.HeartbeatSecond();
        // Written at once every 5 s, with no frame rendered.
        EXPECT_TRUE(
            testsupport::WaitUntil([&] { return FramesOf(logicServer, kPing).size() == logicBefore + c.seconds / 5; }));
        // The battle heartbeat goes on ticking in steps of three during the pause: 179 % 3 = 2 and
        // 180 % 3 = 0.
        EXPECT_EQ(pings.BattlePing().TickTime(), static_cast<int32_t>(c.seconds % 3));
        engine::Engine::Pause(false);
        Frames(1);

        EXPECT_EQ(LoginPop().has_value(), c.ends);
        EXPECT_EQ(Network().MainClientSocket() == nullptr, c.ends);
        EXPECT_EQ(exitGamePosts, c.ends ? 1 : 0);
        // Although its clock ticked, no battle ping left during the pause.
        EXPECT_EQ(FramesOf(battleServer, kFightPing).size(), battleBefore);
        if (!c.ends) {
            EXPECT_EQ(pings.LogicPing().PingLoseCount(), 0);  // reset on resume
        }
    }
    // Holds the closes of the 180 s case alone, since the vector was cleared after that case
    // connected.
    EXPECT_THAT(closes, ElementsAre("logic 10101", "battle 10101", "chat 10101"));
}

// The first chat ping leaves at the start and others at seconds 5, 10 and 15, which makes 4.
TEST_F(HeartbeatTest, ChatPingsEveryFiveSecondsAndOnlyLogicAndChatPingsLeaveFromTheThread) {
    ConnectAll();
    PingMgr& pings = PingMgr::Instance();
    pings.StartChatPing();
    for (int second = 1; second <= 15; ++second) {
        pings.HeartbeatSecond();
        Frames(1);
    }
    ASSERT_TRUE(ReceivedBy(chatServer, kChatPing, 4));
    EXPECT_TRUE(closes.empty());

    // Requested first, so the waits for the other two servers give a battle ping time to show up
    // before its absence is checked. These waits render no frames, so the logic and chat pings
    // have to go out without one.
    Network().SendPingByServerType(EServerType::BattleServer);
    Network().SendPingByServerType(EServerType::LogicServer);
    Network().SendPingByServerType(EServerType::ChatServer);
    // The logic heartbeat was not started in this test, so the single frame is the one requested
    // here; chat goes from 4 to 5.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FramesOf(logicServer, kPing).size() == 1; }));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FramesOf(chatServer, kChatPing).size() == 5; }));
    EXPECT_TRUE(FramesOf(battleServer, kFightPing).empty());
}

// The tip shows while at least one of the two servers asks for it. Logic on tells Lua true, battle
// on changes nothing, logic off leaves battle's request standing, and battle off tells Lua false.
TEST_F(HeartbeatTest, TheTipFollowsEitherHeartbeatAndLuaHearsOnlyChanges) {
    PingMgr& pings = PingMgr::Instance();
    pings.CtrlNetWorkTip(true, EServerType::LogicServer);
    pings.CtrlNetWorkTip(true, EServerType::BattleServer);
    pings.CtrlNetWorkTip(false, EServerType::LogicServer);
    pings.CtrlNetWorkTip(false, EServerType::BattleServer);
    LuaScriptManager::Instance().DoString("tipText = table.concat(tips, ',')");
    EXPECT_EQ(Lua().Globals().Get<std::string>("tipText"), "true,false");
}

TEST_F(HeartbeatTest, FightPingReplySetsTheBattleClockWhichTheGlobalResetKeeps) {
    ConnectAll();
    PingMgr::Instance().StartBattlePing();
    // A ping counts as lost from the moment it is sent; the reply below brings the count back to
    // 0.
    ASSERT_EQ(PingMgr::Instance().BattlePing().PingLoseCount(), 1);
    pb::S2CFightPing reply;
    reply.SetTimeStapm(localTime + 7000);
    battleServer.WaitForSession(0)->Send(201099, protocol::Encode(reply));
    ASSERT_TRUE(FramesUntil([&] { return PingMgr::Instance().BattlePing().PingLoseCount() == 0; }));
    EXPECT_EQ(ServerTimeUtil::Instance().GetBattleServerTime(), localTime + 7000);

    // Two clocks are kept apart: Clear drops the 5000 offset of the server time, which falls back
    // to localTime, while the battle time keeps its 7000.
    ServerTimeUtil::Instance().SyncServerIntervalTime(localTime + 5000);
    ServerTimeUtil::Instance().Clear();
    EXPECT_EQ(ServerTimeUtil::Instance().GetServerTime(), localTime);
    EXPECT_EQ(ServerTimeUtil::Instance().GetBattleServerTime(), localTime + 7000);
}

}  // namespace
}  // namespace game::nettest
