// The battle server's compiled handlers: every galaxy message reaches the galaxy world's
// handler of its own, the heartbeat's reply and the two idle slots stay in the network,
// the thirteen left to Lua reach no compiled handler, and without a galaxy world a
// galaxy message is logged and dropped.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "network/BattleServerStub.h"
#include "network/LuaSoketStub.h"
#include "network/LogicServerStub_Base.h"
#include "tests/netmgr/NetFixture.h"

namespace game::nettest {
namespace {

using ::testing::ElementsAreArray;

// Stands in for the galaxy world. The macro writes one override for each message in the galaxy
// list, which notes the message's name and encodes it again, so a test can compare both the order
// of calls and the content of the latest one.
struct RecordingGalaxy final : IBattleServerHandlers {
#define GAME_RECORD_(Name)                       \
    void On##Name(pb::Name& message) override {  \
        calls.push_back(#Name);                  \
        lastMessage = protocol::Encode(message); \
    }
    BATTLE_SERVER_GALAXY_MESSAGES(GAME_RECORD_)
#undef GAME_RECORD_
    std::vector<std::string> calls;
    std::vector<uint8_t> lastMessage;
};

// Entries are compared with the message names as the macros spell them, so they must match letter
// for letter.
const std::set<std::string> kLeftToLua = {
    "S2CGetPlanetShopItemInfo",
    "S2CAcceptEntrust",
    "S2CForgiveEntrust",
    "S2CGetStarPortEntrustInfo",
    "S2CChallengeBattleSunMonsterResult",
    "S2CCreatePlayerStarPort",
    "S2CGetPlayerStarPortDetail",
    "S2CPlayerStarPortReward",
    "S2CStealPlayerStarPort",
    "S2CApplyFollow",
    "S2CInviteFollow",
    "S2CConfirmFollow",
    "S2CSyncGensGalaxyPort",
};
const std::set<std::string> kNetworksOwn = {"S2CFightPing", "S2CGetGalaxyEntrustInfo", "S2CChooseGalaxyRoom"};

// Handlers are installed through a static function and not per stub, so each test installs its own
// recorder and takes it out again.
class BattleStubHandlersTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        BattleServerStub::InstallGalaxyHandlers(&galaxy);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        BattleServerStub::InstallGalaxyHandlers(nullptr);
        NetTest::TearDown();
    }

    // Sends a message through the same encoded form a packet has and handles it within the call,
    // so results can be checked right after.
    template <class Message>
    void Deliver(const Message& message) {
        EncodedPacket packet(message);
        stub.ProcessPacket(packet);
    }

    BattleServerStub stub;
    RecordingGalaxy galaxy;
};

// Expected names are gathered while delivering, in list order. Names left to Lua or kept by the
// network are delivered too but not expected, so a call for one of them fails the comparison. A
// misspelt entry in either set would exclude nothing and push the count above 57.
TEST_F(BattleStubHandlersTest, EveryGalaxyMessageReachesItsOwnHandlerInSlotOrder) {
    std::vector<std::string> expected;
#define GAME_DELIVER_(Name) \
    Deliver(pb::Name{});    \
    if (!kLeftToLua.contains(#Name) && !kNetworksOwn.contains(#Name)) expected.push_back(#Name);
    BATTLE_SERVER_MESSAGES(GAME_DELIVER_)
#undef GAME_DELIVER_
    EXPECT_EQ(expected.size(), 57u);
    EXPECT_THAT(galaxy.calls, ElementsAreArray(expected));

    // The messages above carried default values only; a set field shows that the content reaches
    // the handler too.
    pb::S2CNPCMove move;
    move.SetNpcSrlId(4711);
    Deliver(move);
    EXPECT_EQ(galaxy.lastMessage, protocol::Encode(move));
}

TEST_F(BattleStubHandlersTest, TheMessagesLeftToLuaReachTheLuaStub) {
    LogicServerStub_Base logic;
    LuaSoketStub lua(logic, stub);
// The macro visits every battle message but checks just those in the set. It asks the Lua stub
// whether it takes the command and delivers nothing.
#define GAME_LUA_TAKES_(Name)                                                 \
    if (kLeftToLua.contains(#Name)) {                                         \
        EXPECT_TRUE(lua.CanProcessPacket(pb::Name::Info().command)) << #Name; \
    }
    BATTLE_SERVER_MESSAGES(GAME_LUA_TAKES_)
#undef GAME_LUA_TAKES_
}

TEST_F(BattleStubHandlersTest, WithoutAGalaxyWorldAGalaxyMessageIsLoggedAndDropped) {
    BattleServerStub::InstallGalaxyHandlers(nullptr);
    Deliver(pb::S2CEnterGalaxyRoom{});
    EXPECT_TRUE(Logged(engine::LogType::Error, "OnS2CEnterGalaxyRoom dropped: no galaxy handlers are installed"));
    EXPECT_TRUE(galaxy.calls.empty());
}

}  // namespace
}  // namespace game::nettest
