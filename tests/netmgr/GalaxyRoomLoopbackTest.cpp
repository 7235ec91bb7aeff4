// The dev server's galaxy room over a real battle connection: the client enters with the
// token the logic server's notice handed out, reports its place, buys, mines, takes the port's challenge,
// reports the battle and leaves; each reply reaches the galaxy handler of its message in
// the order the room sent it, and the room took each request once.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "network/BattleServerStub.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "tests/netmgr/NetFixture.h"
#include "tools/devserver/SampleGalaxy.h"

namespace game::nettest {
namespace {

using devserver::SampleGalaxy;
using ::testing::ElementsAre;

// The macro turns the names in BATTLE_SERVER_GALAXY_MESSAGES into overrides that push the
// message's own name, so a message added to that list is recorded with no edit here. The strings a
// test expects are therefore the exact message type names.
struct RecordingRoom final : IBattleServerHandlers {
#define GAME_RECORD_(Name) \
    void On##Name(pb::Name&) override { calls.push_back(#Name); }
    BATTLE_SERVER_GALAXY_MESSAGES(GAME_RECORD_)
#undef GAME_RECORD_
    std::vector<std::string> calls;
};

class GalaxyRoomLoopbackTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The stub is given a pointer to a member of this fixture, which is why TearDown has to
        // put nullptr back before the room is destroyed.
        BattleServerStub::InstallGalaxyHandlers(&room);
        // Lines are appended under linesLock because the callback can be run from a server's
        // thread; the test takes the same lock before it compares them.
        galaxy.Install(logicServer, roomServer, [this](const std::string& line) {
            const std::lock_guard lock(linesLock);
            lines.push_back(line);
        });
        Network().SetLuaCallBack_Battle([this](bool ok) { connected = ok; }, [](int32_t) {});
    }
    // The connection closes first, while the handlers it may still call are in place; then the
    // pointer is withdrawn and the base tears down.
    void TearDown() override {
        Network().CloseBattleServer();
        BattleServerStub::InstallGalaxyHandlers(nullptr);
        NetTest::TearDown();
    }

    // The command number comes from the message type's Info(), so number and body cannot disagree.
    template <class Request>
    void Send(const Request& request) {
        Network().BattleSend(Request::Info().command, protocol::Encode(request));
    }
    // The count is the total since the test began, not the replies of one step: 1 after entering,
    // 3 after moving, 7 after the three port requests, 9 at the end.
    bool CallsUntil(size_t count) {
        return FramesUntil([&] { return room.calls.size() >= count; });
    }

    LoopbackGameServer logicServer;
    LoopbackGameServer roomServer;
    // Needs the room server's port on construction, so roomServer has to stay declared above it.
    SampleGalaxy galaxy{roomServer.Port()};
    RecordingRoom room;
    bool connected = false;
    std::mutex linesLock;
    std::vector<std::string> lines;
};

TEST_F(GalaxyRoomLoopbackTest, AVisitReachesEachGalaxyHandlerInTheRoomsOrderAndEachRequestIsTakenOnce) {
    pb::C2SEnterGalaxyBattleRoom enter;
    enter.SetGalaxyId(SampleGalaxy::kHomeGalaxy);
    // The logic side is asked by a direct call, not over a socket; its first reply carries the
    // address and token used below.
    const auto answer = galaxy.Logic(enter.Info().command, protocol::Encode(enter));
    ASSERT_TRUE(answer);
    const auto notice = protocol::Decode<pb::S2CNotifyEnterGalaxyRoom>(answer->replies.at(0).body);
    ASSERT_TRUE(notice && notice->battleRoom());
    const pb::ProtoBattleRoomInfo& address = *notice->battleRoom();

    Network().ConnetBattleServer(address.fightRoomId(), address.ip().value_or(""), address.port(),
                                 address.token().value_or(""), false);
    // The flag is set by the callback while frames render, so the entry request waits for it.
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    pb::C2SEnterFightRoom entry;
    entry.SetRoomId(address.fightRoomId());
    entry.SetToken(address.token().value_or(""));
    Send(entry);
    ASSERT_TRUE(CallsUntil(1));
    pb::C2SChangeGalaxyPosition position;
    position.MutablePos().SetX(198);
    position.MutablePos().SetY(150);
    position.MutableDir().SetX(1);
    position.MutableDir().SetY(0);
    Send(position);
    // The move brings two replies, the position and the user who comes on screen: 1 + 2 = 3.
    ASSERT_TRUE(CallsUntil(3));

    pb::C2SBuyStarPortItem buy;
    buy.SetPortId(SampleGalaxy::kPort);
    buy.SetItemId(SampleGalaxy::kGoods);
    buy.SetType(1);
    buy.SetCnt(1);
    Send(buy);
    pb::C2SGalaxyMine dig;
    dig.SetMineId(SampleGalaxy::kMine);
    Send(dig);
    pb::C2SStarPortChallenge challenge;
    challenge.SetPortId(SampleGalaxy::kPort);
    Send(challenge);
    // Three requests went out without a wait between them and bring four replies, since mining
    // also removes a user from the screen: 3 + 4 = 7.
    ASSERT_TRUE(CallsUntil(7));

    pb::C2SStarPortChallengeResult result;
    result.SetPortId(SampleGalaxy::kPort);
    result.SetResult(1);
    result.MutableOtherBattleInfo();
    Send(result);
    Send(pb::C2SExitGalaxyRoom{});
    ASSERT_TRUE(CallsUntil(9));
    // A surplus tenth reply would arrive during these frames and fail the exact comparison below.
    Frames(5);

    EXPECT_THAT(room.calls, ElementsAre("S2CEnterGalaxyRoom", "S2CChangeGalaxyPosition", "S2CAddUserScreen",
                                        "S2CBuyStarPortItem", "S2CGalaxyMine", "S2CRemoveUserScreen",
                                        "S2CStarPortChallenge", "S2CStarPortChallengeResult", "S2CExitGalaxyRoom"));
    // The pairs stand in alphabetical order, not in the order of sending. C2SEnterGalaxyBattleRoom
    // is counted through the direct Logic call.
    EXPECT_THAT(galaxy.Requests(),
                ElementsAre(std::pair{"C2SBuyStarPortItem", 1}, std::pair{"C2SChangeGalaxyPosition", 1},
                            std::pair{"C2SEnterFightRoom", 1}, std::pair{"C2SEnterGalaxyBattleRoom", 1},
                            std::pair{"C2SExitGalaxyRoom", 1}, std::pair{"C2SGalaxyMine", 1},
                            std::pair{"C2SStarPortChallenge", 1}, std::pair{"C2SStarPortChallengeResult", 1}));
    const std::lock_guard lock(linesLock);
    EXPECT_THAT(lines, ElementsAre("galaxy room entered: port 1001, mine 301, fleet 2", "fleet 3 arrives",
                                   "purchase at port 1001: 1 of goods 1101 (type 1), 49 left",
                                   "mining at mine 301: 1 of ore 50004, 90 left; fleet 3 leaves",
                                   "challenge of port 1001: galaxy battle on level 901",
                                   "galaxy battle result of port 1001: victory", "galaxy room left"));
}

}  // namespace
}  // namespace game::nettest
