// The logic server's compiled handlers: the battle-server rooms, the battle
// messages handed to the battle layer, the galaxy messages handed to the galaxy
// world with the galaxy room's battle connection, and the log lines.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "core/lua/GetDataFromLua.h"
#include "network/LogicServerStub.h"
#include "protocol/messages/arena.pb.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/dungeon.pb.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/gens_activity.pb.h"
#include "protocol/messages/gens_galaxy.pb.h"
#include "protocol/messages/login.pb.h"
#include "tests/netmgr/NetFixture.h"

namespace game::nettest {
namespace {

using ::testing::ElementsAre;

// A distinctive text that AnyLogHasToken can look for in the log lines.
constexpr const char* kToken = "secret-room-token";

// Writes one short line for a call. Where a message field is read, its value goes into the line,
// which shows that the decoded content arrived and not merely that the method ran.
class RecordingBattleHandlers : public ILogicBattleHandlers {
public:
    void StartChapter(const pb::S2CChallengeChapter& m) override { Note("chapter " + std::to_string(m.chapterId())); }
    void StartArena(const pb::S2CJJCFight&) override { Note("arena"); }
    void StartFreeBattle(const pb::S2CChallengeFreeBattleChapter&) override { Note("free battle"); }
    void StartGensBoss(const pb::S2CChallengeGensBoss&) override { Note("gens boss"); }
    void StartFriendBattle(const pb::S2CFriendBattle&) override { Note("friend battle"); }
    void StartMultiPerson(const pb::S2CRoomStart&) override { Note("multi person"); }
    // The result may be null: a double challenge result reaches the battle layer this way, so the
    // pointer is tested before the chapter is read.
    void BattleResult(const pb::S2CNotifyBattleResult* result) override {
        Note(result ? "result of chapter " + std::to_string(result->chapterId()) : "result without a wave");
    }
    void PickFlotsam(const pb::S2CPickFlotsam& m) override { Note("flotsam " + std::to_string(m.leftFlotsamCnt())); }
    // Takes a bare count because two different messages feed it, S2CMonsterDead and
    // S2CGetChapterInfo.
    void SetLeftMonsterDropCnt(int32_t count) override { Note("drops " + std::to_string(count)); }

    std::vector<std::string> calls;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// Records calls as the battle recorder does, with list sizes in place of list contents. RoomIsOn
// leaves no line, so a question about the room does not disturb the expected calls.
class RecordingGalaxyHandlers : public ILogicGalaxyHandlers {
public:
    bool RoomIsOn() override { return roomOn; }
    void ExitRoom() override { Note("exit room"); }
    void SetGalalxyRoom(const pb::ProtoBattleRoomInfo& room) override {
        Note("keep room " + std::to_string(room.fightRoomId()));
    }
    void OnS2CGetAllGalaxyInfo(const pb::S2CGetAllGalaxyInfo& m) override {
        Note("all info " + std::to_string(m.lastEnterGalxy()));
    }
    void OnS2CGetAllGalaxyDoors(const pb::S2CGetAllGalaxyDoors& m) override {
        Note("doors " + std::to_string(m.doors().size()));
    }
    void OnS2CGetGalaxyStarPortInfo(const pb::S2CGetGalaxyStarPortInfo& m) override {
        Note("star ports " + std::to_string(m.starPorts().size()));
    }
    void OnS2CGetAllGalaxySunGens(const pb::S2CGetAllGalaxySunGens&) override { Note("sun gens"); }
    void OnS2CGetGensGalaxyPorts(const pb::S2CGetGensGalaxyPorts&) override { Note("gens ports"); }
    // Reached from both S2CGalaxyMark and S2CGetMarkGalaxy, which carry the same kind of list.
    void SetGalaxyMark(const std::vector<int32_t>& marks) override { Note("marks " + std::to_string(marks.size())); }

    // Set by a test to play a galaxy world that is already in a room.
    bool roomOn = false;
    std::vector<std::string> calls;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// Arena type and port are the parts that vary between tests. The id 4242 and the token are fixed,
// so expectations can name them directly.
pb::ProtoBattleRoomInfo Room(int32_t arenaType, int32_t port) {
    pb::ProtoBattleRoomInfo room;
    room.SetIp("127.0.0.1");
    room.SetPort(port);
    room.SetFightRoomId(4242);
    room.SetToken(kToken);
    room.SetArenaType(arenaType);
    return room;
}

class LogicStubHandlersTest : public NetTest {
protected:
    // The stub gets pointers to the two recorders, which are members of the fixture; TearDown
    // withdraws both before they are destroyed.
    void SetUp() override {
        NetTest::SetUp();
        LogicServerStub::InstallBattleHandlers(&battle);
        LogicServerStub::InstallGalaxyHandlers(&galaxy);
        // The script counts the calls and keeps the first room alone, since "firstRoom or" stops
        // later rooms from replacing it. The token is accepted but not stored.
        StartLua(R"lua(
      roomCount = 0
      function SetBattleServerData(id, ip, port, token)
        roomCount = roomCount + 1
        firstRoom = firstRoom or (id .. " " .. ip .. ":" .. port)
      end
    )lua");
    }
    void TearDown() override {
        LogicServerStub::InstallBattleHandlers(nullptr);
        LogicServerStub::InstallGalaxyHandlers(nullptr);
        NetTest::TearDown();
    }

    // Encodes the message and passes it through ProcessPacket, so a test covers the lookup by
    // command and the decoding as well as the handler itself. No logic connection is needed.
    template <class Message>
    void Deliver(const Message& message) {
        EncodedPacket packet(message);
        stub.ProcessPacket(packet);
    }

    // Gives 0 when the Lua global is missing.
    int LuaRoomsTold() { return Lua().Globals().Get<std::optional<int>>("roomCount").value_or(0); }

    // Searches the recorded lines whatever their log type, so a token in an error or a warning
    // counts too.
    bool AnyLogHasToken() const {
        for (const auto& [type, line] : logged) {
            if (line.find(kToken) != std::string::npos) return true;
        }
        return false;
    }

    LogicServerStub stub;
    RecordingBattleHandlers battle;
    RecordingGalaxyHandlers galaxy;
    // A real listening server, so that tests can wait for the connection a room message opens.
    LoopbackGameServer battleServer;
};

// Pairs a message with the one call it must cause. The lambdas hold the messages by reference, so
// the messages must outlive the table.
TEST_F(LogicStubHandlersTest, BattleMessagesReachTheBattleLayerAsTheirHandlersSay) {
    struct Case {
        std::function<void()> deliver;
        std::string call;
    };
    pb::S2CChallengeChapter chapter;
    chapter.SetChapterId(3001);
    pb::S2CNotifyBattleResult result;
    result.SetChapterId(3001);
    pb::S2CPickFlotsam flotsam;
    flotsam.SetLeftFlotsamCnt(2);
    pb::S2CMonsterDead monsterDead;
    monsterDead.SetLeftMonsterDropCnt(5);
    pb::S2CGetChapterInfo chapterInfo;
    chapterInfo.SetLeftMonsterDropCnt(6);
    const std::vector<Case> cases = {
        {[&] { Deliver(chapter); }, "chapter 3001"},
        {[&] { Deliver(pb::S2CJJCFight{}); }, "arena"},
        {[&] { Deliver(pb::S2CChallengeFreeBattleChapter{}); }, "free battle"},
        {[&] { Deliver(pb::S2CChallengeGensBoss{}); }, "gens boss"},
        {[&] { Deliver(pb::S2CFriendBattle{}); }, "friend battle"},
        {[&] { Deliver(pb::S2CRoomStart{}); }, "multi person"},
        {[&] { Deliver(result); }, "result of chapter 3001"},
        {[&] { Deliver(pb::S2CNotifyDoubleChallengeResult{}); }, "result without a wave"},
        {[&] { Deliver(flotsam); }, "flotsam 2"},
        {[&] { Deliver(monsterDead); }, "drops 5"},
        {[&] { Deliver(chapterInfo); }, "drops 6"},
    };
    for (const Case& c : cases) {
        // With the calls cleared before each delivery, a one-element match also proves that a
        // message causes no second call.
        battle.calls.clear();
        c.deliver();
        EXPECT_THAT(battle.calls, ElementsAre(c.call));
    }
}

// With no battle handlers installed the message must end in an error line that names the handler,
// not in a call through a null pointer.
TEST_F(LogicStubHandlersTest, WithoutABattleLayerABattleMessageIsLoggedAndDropped) {
    LogicServerStub::InstallBattleHandlers(nullptr);
    Deliver(pb::S2CRoomStart{});
    EXPECT_TRUE(Logged(engine::LogType::Error, "OnS2CRoomStart dropped"));
}

// Same scheme as for the battle messages. The doors and ports are resized with default entries
// because the recorder notes just their number.
TEST_F(LogicStubHandlersTest, GalaxyListsReachTheGalaxyWorld) {
    struct Case {
        std::function<void()> deliver;
        std::string call;
    };
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    pb::S2CGetAllGalaxyDoors doors;
    doors.doors().resize(2);
    pb::S2CGetGalaxyStarPortInfo ports;
    ports.starPorts().resize(3);
    pb::S2CGalaxyMark mark;
    mark.markGalaxyId() = {5, 6};
    pb::S2CGetMarkGalaxy marked;
    marked.markGalaxyId() = {7};
    const std::vector<Case> cases = {
        {[&] { Deliver(info); }, "all info 5"},
        {[&] { Deliver(doors); }, "doors 2"},
        {[&] { Deliver(ports); }, "star ports 3"},
        {[&] { Deliver(pb::S2CGetAllGalaxySunGens{}); }, "sun gens"},
        {[&] { Deliver(pb::S2CGetGensGalaxyPorts{}); }, "gens ports"},
        {[&] { Deliver(mark); }, "marks 2"},
        {[&] { Deliver(marked); }, "marks 1"},
    };
    for (const Case& c : cases) {
        galaxy.calls.clear();
        c.deliver();
        EXPECT_THAT(galaxy.calls, ElementsAre(c.call));
    }
}

// The galaxy side keeps the same rule as the battle side: no receiver, one error line, message
// dropped.
TEST_F(LogicStubHandlersTest, WithoutAGalaxyWorldAGalaxyListIsLoggedAndDropped) {
    LogicServerStub::InstallGalaxyHandlers(nullptr);
    Deliver(pb::S2CGetGensGalaxyPorts{});
    EXPECT_TRUE(Logged(engine::LogType::Error, "OnS2CGetGensGalaxyPorts dropped"));
}

// With no room on, the world is told to keep the new room without an exit first. Then Lua hears of
// the room, the connection opens, and the request to enter follows with the room's id and token.
TEST_F(LogicStubHandlersTest, EnteringAGalaxyRoomConnectsAndAsksToEnterWithTheRoomToken) {
    pb::S2CNotifyEnterGalaxyRoom enterRoom;
    enterRoom.SetBattleRoom(Room(0, battleServer.Port()));
    Deliver(enterRoom);
    EXPECT_THAT(galaxy.calls, ElementsAre("keep room 4242"));
    EXPECT_EQ(LuaRoomsTold(), 1);
    // The request can leave only once the connection stands, so frames are rendered until it
    // arrives.
    ASSERT_TRUE(FramesUntil([&] { return !FramesOf(battleServer, pb::C2SEnterFightRoom::Info().command).empty(); }));
    const auto frames = FramesOf(battleServer, pb::C2SEnterFightRoom::Info().command);
    // Exactly one: a request sent twice would fail here.
    ASSERT_EQ(frames.size(), 1u);
    const auto enter = protocol::Decode<pb::C2SEnterFightRoom>(frames.front().body);
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->roomId(), 4242);
    EXPECT_EQ(enter->token(), kToken);
    // This is a first entry, so the request must not be marked as a reconnect.
    EXPECT_FALSE(enter->reconnect());
    // The log line says in Chinese that the battle server was connected.
    EXPECT_TRUE(Logged(engine::LogType::Log, "战斗服链接成功"));
    EXPECT_FALSE(AnyLogHasToken());
}

TEST_F(LogicStubHandlersTest, EnteringAGalaxyRoomWhileOneIsOnClosesTheOldConnectionFirst) {
    pb::S2CNotifyEnterGalaxyRoom enterRoom;
    enterRoom.SetBattleRoom(Room(0, battleServer.Port()));
    Deliver(enterRoom);
    // The first connection must be established before the second message, otherwise there would be
    // no old connection to close.
    ASSERT_TRUE(battleServer.WaitForSession(0));
    // Drops the "keep room" line of the first entry, so the list below belongs to the second
    // message alone.
    galaxy.calls.clear();
    galaxy.roomOn = true;
    Deliver(enterRoom);
    // The exit must come before the new room is kept; in the reverse order, leaving would act on
    // the room just entered.
    EXPECT_THAT(galaxy.calls, ElementsAre("exit room", "keep room 4242"));
    EXPECT_EQ(battleGonePosts, 1);
    // Sessions are numbered from 0, so index 1 is the second connection to the same server.
    ASSERT_TRUE(battleServer.WaitForSession(1));
}

// Arena type 2 stops after the log line: Lua is not told of the room. The next test uses type 3,
// which does go on to connect.
TEST_F(LogicStubHandlersTest, AnArenaRoomOfAnotherTypeIsOnlyLogged) {
    pb::S2CEnterFight enter;
    enter.MutableResult().SetBattleRoom(Room(2, battleServer.Port()));
    Deliver(enter);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Ip=127.0.0.1  Port=" + std::to_string(battleServer.Port())));
    EXPECT_EQ(LuaRoomsTold(), 0);
    EXPECT_FALSE(AnyLogHasToken());
}

// Three messages carry a room to the same server and open sessions 0, 1 and 2 in turn. The arena
// and dungeon rooms are reported to Lua, while the pulled fight is not, but is marked as a
// reconnect.
TEST_F(LogicStubHandlersTest, RoomMessagesTellLuaAndConnectToTheBattleServerWithoutLoggingTheToken) {
    pb::S2CEnterFight enter;
    enter.MutableResult().SetBattleRoom(Room(3, battleServer.Port()));
    Deliver(enter);
    EXPECT_EQ(LuaRoomsTold(), 1);
    EXPECT_EQ(Lua().Globals().Get<std::optional<std::string>>("firstRoom").value_or(""),
              "4242 127.0.0.1:" + std::to_string(battleServer.Port()));
    ASSERT_TRUE(battleServer.WaitForSession(0));
    EXPECT_FALSE(Network().IsReConnect());

    // The dungeon room connects although its arena type is 0, and its id is kept where
    // DungeonRoomId can read it.
    pb::S2CEnterDungeon dungeon;
    dungeon.SetBattleRoom(Room(0, battleServer.Port()));
    Deliver(dungeon);
    EXPECT_EQ(LuaRoomsTold(), 2);
    EXPECT_EQ(Gameplay::GetDataFromLua::DungeonRoomId(), 4242);
    ASSERT_TRUE(battleServer.WaitForSession(1));

    pb::S2CPullFightInfo pull;
    pull.SetRoomInfo(Room(0, battleServer.Port()));
    Deliver(pull);
    // Still 2 from the arena and the dungeon: a pulled fight resumes without telling Lua of a
    // room.
    EXPECT_EQ(LuaRoomsTold(), 2);
    EXPECT_TRUE(Network().IsReConnect());
    // Waiting for the last session before the logs are searched lets the token check cover the
    // three connections.
    ASSERT_TRUE(battleServer.WaitForSession(2));
    EXPECT_TRUE(Logged(engine::LogType::Log, "Ip=127.0.0.1"));
    EXPECT_FALSE(AnyLogHasToken());
}

// A pull with no room info must return before the log line and before the reconnect mark is set.
TEST_F(LogicStubHandlersTest, APullWithoutARoomDoesNothing) {
    Deliver(pb::S2CPullFightInfo{});
    EXPECT_FALSE(Network().IsReConnect());
    EXPECT_FALSE(Logged(engine::LogType::Log, "Ip="));
}

// Result 1 writes the success line and 0 the failure line; the message can be reused because
// Deliver encodes it anew. The entrust notice is the one expected at Error level.
TEST_F(LogicStubHandlersTest, ResultAndEntrustNoticesWriteTheirLogLines) {
    pb::S2CBeginCompareData compared;
    compared.SetResult(1);
    Deliver(compared);
    compared.SetResult(0);
    Deliver(compared);
    Deliver(pb::S2CDungeonFightResult{});
    Deliver(pb::S2CTowerFightResult{});
    Deliver(pb::S2CAcceptEntrust{});
    EXPECT_TRUE(Logged(engine::LogType::Log, "OnS2CBeginCompareData Success!!!"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "OnS2CBeginCompareData Failed!!!"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "******************OnS2CDungeonFightResult**************"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "******************OnS2CTowerFightResult**************"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "OnS2CAcceptEntrust ====="));
}

}  // namespace
}  // namespace game::nettest
