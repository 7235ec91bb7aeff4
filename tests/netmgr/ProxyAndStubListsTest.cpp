// The id lists of the proxies and stubs, against the lists the servers use.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "network/BattleServerProxy.h"
#include "network/BattleServerStub_Base.h"
#include "network/LogicServerProxy.h"
#include "network/LogicServerStub_Base.h"
#include "network/LuaSoketStub.h"
#include "protocol/Registry.h"
#include "tests/netmgr/NetFixture.h"

namespace game {
namespace {

using ::testing::ElementsAreArray;

// In slot order.
const std::vector<int32_t> kLogicRequests = {
    1005,   100076, 102452, 101529, 101921, 105002, 102458, 102457, 102459, 106010, 102451, 106011,
    100088, 106032, 110008, 106034, 106016, 102367, 106083, 101539, 106098, 106099, 102460,
};
// Compared without sorting, so an entry moved in BATTLE_SERVER_REQUESTS has to move here too.
const std::vector<int32_t> kBattleRequests = {
    1000,   101099, 101000, 106006, 106008, 106013, 106015, 106009, 106012, 106014, 106018, 106020, 106019, 106023,
    106024, 106000, 106022, 106025, 106026, 106030, 106066, 106031, 106036, 106035, 106038, 106039, 106040, 106042,
    106043, 106075, 106076, 106054, 106055, 106056, 106057, 106061, 106062, 106063, 106064, 106065, 106071, 106069,
    106070, 106068, 106072, 106073, 106077, 106078, 106080, 106085, 106090, 106096, 106097, 106100, 106101, 106104,
};
// The order is free here, because the test sorts the list before comparing.
const std::vector<int32_t> kLogicMessages = {
    200903, 201606, 201608, 202103, 2005,   201950, 201951, 200028, 200113, 202452, 202451,
    205001, 201920, 201528, 202456, 202458, 202459, 202450, 206010, 206011, 210004, 210008,
    206034, 206016, 202350, 206032, 206068, 206069, 206070, 202367, 206083, 206082, 201552,
    201539, 206098, 206099, 200156, 200157, 200158, 200159, 200160, 200161, 202460,
};
// Sorted before comparing as well. The ids 206068, 206069 and 206070 are also in kLogicMessages: a
// message may belong to both stub bases.
const std::vector<int32_t> kBattleMessages = {
    201099, 206005, 206006, 206008, 206013, 206015, 206009, 206012, 206017, 206014, 206018, 206020, 206019,
    206023, 206024, 206000, 206022, 206021, 206026, 206027, 206028, 206029, 206030, 206066, 206031, 206036,
    206035, 206039, 206040, 206042, 206043, 206075, 206076, 206041, 206047, 206048, 206049, 206054, 206055,
    206056, 206057, 206061, 206058, 206059, 206062, 206064, 206065, 206067, 206071, 206069, 206070, 206068,
    206073, 206077, 206078, 106079, 206080, 206081, 206084, 206085, 206086, 206087, 206088, 206089, 206090,
    206093, 206094, 206095, 206097, 206092, 201543, 206103, 206104,
};
// In ascending order.
const std::vector<int32_t> kLuaIds = {
    2005,   106016, 106084, 106086, 106088, 106089, 106090, 106093, 106094, 106095, 200028, 200113,
    200156, 200157, 200158, 200159, 200160, 200161, 200903, 201031, 201539, 201543, 201551, 201552,
    201558, 201608, 201950, 201951, 202103, 202350, 202367, 202450, 202451, 202452, 205001, 206000,
    206009, 206010, 206015, 206016, 206019, 206020, 206022, 206024, 206025, 206032, 206036, 206040,
    206043, 206054, 206065, 206068, 206069, 206070, 206071, 206076, 206078, 206080, 206082, 206084,
    206086, 206087, 206088, 206089, 206090, 206093, 206094, 206095, 206103, 206104, 210004, 210008,
};

// Keeps the id and drops the body, so the proxy test says nothing about how requests are encoded.
struct RecordingSender : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t>) override { codes.push_back(code); }
    std::vector<int32_t> codes;
};

// The ids of the schema for which `stub` says yes, ascending.
std::vector<int32_t> TakenIds(IStub& stub) {
    // Nothing is sorted here: the result ascends only because the schema's command table does. Ids
    // outside the schema are not asked about, which is why the stub test tries one separately.
    std::vector<int32_t> taken;
    for (const protocol::CommandEntry& command : protocol::Commands()) {
        if (stub.CanProcessPacket(command.id)) taken.push_back(command.id);
    }
    return taken;
}

// Takes a copy, so the constant lists keep their written order.
std::vector<int32_t> Sorted(std::vector<int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The command ids a proxy sends while `send` calls its request methods.
template <class Proxy, class Send>
std::vector<int32_t> SentCodes(Send send) {
    // Shared with the proxy, so the recorded codes can still be read here after the requests have
    // gone out.
    auto sender = std::make_shared<RecordingSender>();
    Proxy proxy(sender);
    send(proxy);
    return sender->codes;
}

TEST(ServerProxyTest, EveryRequestGoesOutUnderItsCommandId) {
// The list macros apply this to each of their entries, so a request method and its message type
// must have the same name. A request added to a list is called without a change here, and the test
// then fails until its id is added to the expected list.
#define CALL(Name) proxy.Name(pb::Name{});
    EXPECT_THAT(SentCodes<LogicServerProxy>([](auto& proxy) { LOGIC_SERVER_REQUESTS(CALL) }),
                ElementsAreArray(kLogicRequests));
    EXPECT_THAT(SentCodes<BattleServerProxy>([](auto& proxy) { BATTLE_SERVER_REQUESTS(CALL) }),
                ElementsAreArray(kBattleRequests));
#undef CALL
}

TEST(StubListTest, StubBasesTakeExactlyTheirListsAndLuaTheRest) {
    LogicServerStub_Base logic;
    BattleServerStub_Base battle;
    // Built from the two bases and declared after them, so they outlive it.
    LuaSoketStub lua(logic, battle);
    EXPECT_THAT(TakenIds(logic), ElementsAreArray(Sorted(kLogicMessages)));
    EXPECT_THAT(TakenIds(battle), ElementsAreArray(Sorted(kBattleMessages)));

    const std::set<int32_t> luaIds(kLuaIds.begin(), kLuaIds.end());
    for (const protocol::CommandEntry& command : protocol::Commands()) {
        const bool compiled = logic.CanProcessPacket(command.id) || battle.CanProcessPacket(command.id);
        // Lua takes an id if neither base does or if it is listed. For example, 2005 belongs to
        // the logic base but is listed, so Lua gets it too, while 201606 belongs to the logic base
        // and is not listed, so Lua must refuse it.
        EXPECT_EQ(lua.CanProcessPacket(command.id), !compiled || luaIds.contains(command.id)) << command.name;
    }
    EXPECT_TRUE(lua.CanProcessPacket(987654));  // no class at all
}

// Overrides a single handler; decoding and the choice of handler stay with the base class, which
// is what the test exercises.
struct EntrustInfoStub : BattleServerStub_Base {
    void OnS2CGetStarPortEntrustInfo(int32_t code, pb::S2CGetStarPortEntrustInfo& message) override {
        codes.push_back(code);
        // Copied out, because the test looks at the ids after ProcessPacket has returned.
        entrustIds = message.entrustIds();
    }
    std::vector<int32_t> codes;
    std::vector<int32_t> entrustIds;
};

TEST(StubDispatchTest, DecodesTheMessageOfTheIdForItsHandlerAndNamesWhatFailsToDecode) {
    EntrustInfoStub stub;
    pb::S2CGetStarPortEntrustInfo message;
    message.entrustIds() = {4, 9};
    // This constructor takes the id from the message's own schema entry, so the 206068 expected
    // below checks that entry as well.
    nettest::EncodedPacket packet(message);
    stub.ProcessPacket(packet);
    EXPECT_THAT(stub.codes, ElementsAreArray({206068}));
    EXPECT_THAT(stub.entrustIds, ElementsAreArray({4, 9}));

    // 0x08 is the key of field 1 as a varint (1 * 8 + 0) with no value after it, so decoding runs
    // out of bytes.
    nettest::EncodedPacket broken(206068, {0x08});
    // A hand-written try block, because the text of the exception is checked too: it has to name
    // both the id and the message type. ADD_FAILURE does not throw, so it cannot end up in the
    // catch.
    try {
        stub.ProcessPacket(broken);
        ADD_FAILURE() << "a message that does not decode must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::AllOf(::testing::HasSubstr("206068"),
                                               ::testing::HasSubstr("S2CGetStarPortEntrustInfo")));
    }
    // Still the one call from the intact packet: the handler must not run for a message that
    // failed to decode.
    EXPECT_EQ(stub.codes.size(), 1u);
}

}  // namespace
}  // namespace game
