// Frames of the logic connection on their way to the compiled handlers and to
// Lua, and raw sends from Lua.
#include <gmock/gmock.h>

#include "protocol/messages/login.pb.h"
#include "tests/netmgr/NetFixture.h"

namespace game::nettest {
namespace {

using ::testing::ElementsAre;

struct LuaFrame {
    int32_t code;
    Bytes message;
    int64_t serverTimeAtDelivery;
};

class RoutingTest : public NetTest {
protected:
    void ConnectRecording() {
        Network().SetLuaCallBack(
            [this](int32_t code, Bytes message) {
                luaFrames.push_back({code, std::move(message), ServerTimeUtil::Instance().GetServerTime()});
            },
            [this](bool ok) { connected = ok; }, {});
        Network().Connect("127.0.0.1", server.Port());
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
        session = server.WaitForSession(0);
        ASSERT_TRUE(session);
    }

    // Sends a frame no stub base takes and renders frames until Lua has it, so
    // that everything the server sent before it has been delivered.
    void Flush(int32_t marker) {
        session->Send(marker, {});
        ASSERT_TRUE(FramesUntil([&] { return !luaFrames.empty() && luaFrames.back().code == marker; }));
    }

    std::vector<int32_t> LuaCodes() const {
        std::vector<int32_t> codes;
        for (const LuaFrame& frame : luaFrames) codes.push_back(frame.code);
        return codes;
    }

    LoopbackGameServer server;
    std::shared_ptr<ServerSession> session;
    std::vector<LuaFrame> luaFrames;
    bool connected = false;
};

// A port that does not fit the parameter is refused, never wrapped (4294968296
// would connect to port 1000).
TEST_F(RoutingTest, AScriptPortOutsideTheParameterIsALuaErrorNamingIt) {
    StartLua("");
    try {
        LuaScriptManager::Instance().DoString("NetworkManager.Instance:Connect('127.0.0.1', 4294968296)");
        ADD_FAILURE() << "the connect went through";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("bad argument #2 to 'NetworkManager.Connect' (int expected, got out-of-range number "
                                   "4294968296)"),
                  std::string::npos)
            << e.Message();
    }
    EXPECT_EQ(Network().MainClientSocket(), nullptr) << "no connection was started";
}

TEST_F(RoutingTest, PingReachesTheCompiledHandlerBeforeLuaAndSetsTheServerClock) {
    ConnectRecording();
    pb::S2CPing ping;
    ping.SetServerTime(localTime + 5000);
    const Bytes encoded = protocol::Encode(ping);
    session->Send(2005, encoded);
    ASSERT_TRUE(FramesUntil([&] { return !luaFrames.empty(); }));

    ASSERT_EQ(luaFrames.size(), 1u);
    EXPECT_EQ(luaFrames[0].code, 2005);
    EXPECT_EQ(luaFrames[0].message, encoded);
    // The compiled handler had already taken the offset when Lua got the frame.
    EXPECT_EQ(luaFrames[0].serverTimeAtDelivery, localTime + 5000);
    localTime += 1234;
    EXPECT_EQ(ServerTimeUtil::Instance().GetServerTime(), localTime + 5000);
}

TEST_F(RoutingTest, LuaGetsWhatNoStubBaseTakesAndTheListedIdsOnly) {
    ConnectRecording();
    session->Send(999999, Bytes{7, 8});  // no stub base takes it
    session->Send(201606, {});           // the logic stub base's, not in the Lua list
    session->Send(200903, {});           // the logic stub base's and in the Lua list
    session->Send(206005, {});           // the battle stub base's: Lua does not take it on any connection
    Flush(999998);
    EXPECT_THAT(LuaCodes(), ElementsAre(999999, 200903, 999998));
    EXPECT_EQ(luaFrames[0].message, (Bytes{7, 8}));
}

TEST_F(RoutingTest, FrameThatFailsToDecodeIsLoggedWithItsIdAndDroppedWhileTheConnectionStays) {
    ConnectRecording();
    const Bytes truncated{0x10};  // the key of serverTime without its value
    session->Send(2005, truncated);
    Flush(999998);

    EXPECT_THAT(LuaCodes(), ElementsAre(999998));
    EXPECT_TRUE(Logged(engine::LogType::Error, "2005"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "S2CPing"));
    EXPECT_TRUE(Network().MainClientSocket()->IsValid());
}

TEST_F(RoutingTest, LuaSendsRawBytesByCommandIdAndHearsTheRestThroughItsDelegates) {
    StartLua(R"lua(
    function EnterLoginPop() end
    NetworkManager.Instance:SetLuaCallBack(
      function(code, bytes) print(string.format("lua got %d (%d bytes)", code, #bytes)) end,
      function(ok) connected = ok end,
      function(code) closed = code end)
  )lua");
    Network().Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(FramesUntil([&] { return Lua().Globals().Get<std::optional<bool>>("connected").value_or(false); }));

    LuaScriptManager::Instance().DoString("NetworkManager.Instance:MainSend(123456, '\\0\\1\\2\\255')");
    ASSERT_TRUE(FramesUntil([&] { return !FramesOf(server, 123456).empty(); }));
    EXPECT_EQ(FramesOf(server, 123456)[0].body, (Bytes{0, 1, 2, 255}));

    server.WaitForSession(0)->Send(202003, Bytes{1, 2, 3});
    ASSERT_TRUE(FramesUntil([&] { return Logged(engine::LogType::Log, "lua got 202003 (3 bytes)"); }));

    LuaScriptManager::Instance().DoString("NetworkManager.Instance:CloseGameServer()");
    EXPECT_EQ(Lua().Globals().Get<int64_t>("closed"), 10101);
    EXPECT_EQ(exitGamePosts, 1);
}

}  // namespace
}  // namespace game::nettest
