/*
 * Checks the Lua module pb against the C++ codec, using the same messages from both sides. Each
 * test runs scripts in a Lua state that has pb registered, and values cross between the languages
 * as Lua globals. The round trip goes from a Lua table to bytes, to a C++ message, to bytes, to a
 * Lua table and back to bytes. The other tests cover the values of missing fields, command id
 * lookup, and the two ways in which pb reports failure.
 */
#include <gtest/gtest.h>

#include "platform/lua/Lua.h"
#include "protocol/Codec.h"
#include "protocol/lua/PbModule.h"
#include "protocol/messages/big_fight.pb.h"
#include "protocol/messages/common.pb.h"

namespace game::protocol {
namespace {

class PbModule : public ::testing::Test {
protected:
    // Registration has to come before require, and pb is stored as a global so that later DoString
    // calls can see it.
    void SetUp() override {
        RegisterPbModule(m_Lua);
        m_Lua.DoString("pb = require 'pb'");
    }

    // Runs `code`, which must raise an error; returns the message.
    std::string ErrorOf(const std::string& code) {
        // The assert inside the script turns a call that unexpectedly succeeds into a failure. The
        // message leaves through a global because ok and err are local to this chunk.
        m_Lua.DoString("local ok, err = pcall(function() " + code + " end) assert(not ok) message = err");
        return m_Lua.GetGlobal<std::string>("message");
    }

    // GoogleTest builds a new fixture object for each test, so globals set by one test are not
    // seen by the next.
    lua::State m_Lua;
};

// Assigns the global player. The values cover a negative integer, non-ASCII text, a number above
// 32 bits and three levels of nested tables. The fractions 12.5, 0.75 and -3.25 are exact in
// binary, so they can be compared with == after passing through a 32-bit float.
const char* const kPlayerTable = R"(
  player = {
    playerId = -7, playerName = "舰长", curEnergy = 12.5, titleIds = {1, -2, 300000},
    moneys = {{key = 1, value = 1 << 40}},
    shipInfos = {{shipId = 11, mainShip = true, position = 2, level = 30, durability = 0.75,
                  allAttrs = {{type = 300, value = -3.25}},
                  fortInfos = {{fortId = 4, equipInfo = {equipId = 8, unlock = true, position = 1,
                                                         weaponUnlock = false}}}}},
    galaxyTeam = {mainShip = 5},
  })";

TEST_F(PbModule, TableEncodedInLuaDecodesInCppToTheSameMessage) {
    m_Lua.DoString(std::string(kPlayerTable) + " bytes = pb.encode('ProtoBattlePlayerInfo', player)");
    const std::string bytes = m_Lua.GetGlobal<std::string>("bytes");
    const auto player = Decode<pb::ProtoBattlePlayerInfo>(AsBytes(bytes));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerId(), -7);
    EXPECT_EQ(player->playerName(), "舰长");
    EXPECT_EQ(player->curEnergy(), 12.5f);
    EXPECT_EQ(player->titleIds(), (std::vector<int32_t>{1, -2, 300000}));
    EXPECT_EQ(player->moneys().at(0).value(), int64_t{1} << 40);
    const auto& ship = player->shipInfos().at(0);
    EXPECT_TRUE(ship.mainShip());
    EXPECT_EQ(ship.durability(), 0.75f);
    EXPECT_EQ(ship.allAttrs().at(0).value(), -3.25f);
    ASSERT_NE(ship.fortInfos().at(0).equipInfo(), nullptr);
    EXPECT_EQ(ship.fortInfos().at(0).equipInfo()->equipId(), 8);
    ASSERT_NE(player->galaxyTeam(), nullptr);
    EXPECT_EQ(player->galaxyTeam()->mainShip(), 5);
    // chapterTeam is not in the Lua table, so it must come out as a null message rather than an
    // empty one.
    EXPECT_EQ(player->chapterTeam(), nullptr);

    // Back: the C++ encoding decodes in Lua to the same values and encodes again to the same bytes.
    const std::vector<uint8_t> cpp = Encode(*player);
    // Built from iterators, so zero bytes inside the encoding are kept.
    m_Lua.SetGlobal("cpp", std::string(cpp.begin(), cpp.end()));
    m_Lua.DoString(R"(
    local t = assert(pb.decode('ProtoBattlePlayerInfo', cpp))
    assert(t.playerId == -7 and t.playerName == "舰长" and t.curEnergy == 12.5)
    assert(#t.titleIds == 3 and t.titleIds[2] == -2 and t.moneys[1].value == 1 << 40)
    local ship = t.shipInfos[1]
    assert(ship.mainShip == true and ship.allAttrs[1].value == -3.25 and ship.fortInfos[1].equipInfo.equipId == 8)
    assert(t.galaxyTeam.mainShip == 5 and t.chapterTeam == nil)
    again = pb.encode('ProtoBattlePlayerInfo', t)
  )");
    // t also holds the start values of fields that were not in the bytes. Encoding it again must
    // not add them, or the result would differ from the first encoding.
    EXPECT_EQ(m_Lua.GetGlobal<std::string>("again"), bytes);
}

TEST_F(PbModule, DecodedTableHoldsConstructorValuesOfMissingFields) {
    // An empty body leaves every field missing. Numbers, flags and optional text get their
    // declared defaults, lists become empty tables, and message fields and required text are nil.
    // The last line goes the other way: a value equal to the declared default, here -1, is not
    // written.
    m_Lua.DoString(R"(
    local skill = assert(pb.decode('S2CBigUseSkill', ''))
    assert(skill.skillCdEndTime == -1)
    local room = assert(pb.decode('ProtoBattleRoomInfo', ''))
    assert(room.ip == nil and room.token == nil and room.port == 0 and room.isInvite == false)
    local fort = assert(pb.decode('ProtoFortInfo', ''))
    assert(fort.equipInfo == nil and fort.level == 0)
    local ship = assert(pb.decode('ProtoBattleShipInfo', ''))
    assert(type(ship.planes) == 'table' and #ship.planes == 0 and ship.name == '')
    assert(pb.encode('S2CBigUseSkill', {skillCdEndTime = -1}) == '')
  )");
}

TEST_F(PbModule, CommandIdsByName) {
    // messageof maps an id back to a message name and gives nil for an id without a message,
    // instead of raising an error.
    m_Lua.DoString(R"(
    assert(pb.PBCMD.CMDS2CPing == 2005 and pb.PBCMD.CMDS2SRegist == 100)
    assert(pb.messageof(2005) == 'S2CPing' and pb.messageof(pb.PBCMD.CMDS2CShipList) == 'S2CShipList')
    assert(pb.messageof(278) == nil and pb.messageof(-1) == nil)
  )");
}

TEST_F(PbModule, BadInputIsAnErrorNamingTheField) {
    // Messages name the path to the bad value with Lua's indexes, which start at 1: in {{},
    // {shipId = 1.5}} the fault is at shipInfos[2].shipId. The value 1 << 40 is 1099511627776, too
    // large for a 32-bit titleIds entry.
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"pb.encode('NoSuchMessage', {})", "pb.encode: no message named 'NoSuchMessage'"},
        {"pb.encode('Pos', 5)", "pb.encode(Pos): table expected, got number"},
        {"pb.encode('Pos', {z = 1})", "pb.encode(Pos): no field 'z' in Pos"},
        {"pb.encode('Pos', {x = 'left'})", "pb.encode(Pos): x: number expected, got string"},
        {"pb.encode('ProtoBattlePlayerInfo', {shipInfos = {{}, {shipId = 1.5}}})",
         "shipInfos[2].shipId: integer expected, got a number with a fraction"},
        {"pb.encode('ProtoBattlePlayerInfo', {titleIds = {1, 1 << 40}})", "titleIds[2]: 1099511627776 is out of range"},
        {"pb.encode('ProtoBattlePlayerInfo', {galaxyTeam = 3})", "galaxyTeam: table expected, got number"},
        {"pb.decode('Pos', {})", "pb.decode(Pos): bytes expected, got table"},
    };
    for (const auto& c : cases) {
        const std::string message = ErrorOf(c.code);
        // A substring is enough, since several expected texts start at the field path and omit
        // what comes before it.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.code << " -> " << message;
    }
}

TEST_F(PbModule, UndecodableBytesGiveNilAndTheReason) {
    // Byte 13 is 0x0D, the key for tag 1 with a four-byte value, but just two bytes follow. Bad
    // data gives nil and a reason, whereas an argument of the wrong type, as in the test above,
    // raises an error.
    m_Lua.DoString(R"(
    local t, err = pb.decode('Pos', '\13\0\0')
    assert(t == nil)
    reason = err
  )");
    EXPECT_EQ(m_Lua.GetGlobal<std::string>("reason"),
              "pb.decode(Pos): Pos.x (tag 1): the bytes end inside a key or a value");
}

}  // namespace
}  // namespace game::protocol
