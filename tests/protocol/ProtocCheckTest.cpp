// protoc reads the same .proto files: it must read our bytes as the values we
// wrote, and we must read its bytes, wherever its rules and ours agree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestBytes.h"
#include "protocol/Codec.h"
#include "protocol/messages/codec_fixture.pb.h"
#include "protocol/messages/common.pb.h"

namespace game::pb {
namespace {

using protocol::Decode;
using protocol::Encode;
using protocol::test::Bytes;
using protocol::test::Hex;

namespace fs = std::filesystem;

// Gives each test a temporary directory and the means to run protoc as an independent reader and
// writer of the same schemas.
class Protoc : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("protoc_check_" + std::to_string(::getpid()));
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    // Runs protoc with `mode` (--decode=X, --encode=X) over `file` with `input` on
    // stdin; returns its stdout, or fails the test.
    std::string Run(const std::string& mode, const std::string& file, const std::string& input) {
        // Input, output and errors go through files, so binary data needs no shell quoting and
        // protoc's warnings do not mix with its output.
        const fs::path in = m_Dir / "in", out = m_Dir / "out", err = m_Dir / "err";
        // The temporary stream closes at the end of the statement, so protoc sees the complete
        // input. Binary mode keeps the bytes unchanged.
        std::ofstream(in, std::ios::binary) << input;
        const std::string command = std::string(GAME_PROTOC) + " " + mode + " -I " + GAME_SCHEMA_DIR + " -I " +
                                    GAME_FIXTURE_DIR + " " + file + " < " + in.string() + " > " + out.string() +
                                    " 2> " + err.string();
        const int status = std::system(command.c_str());
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can be used only in
        // functions that return void.
        EXPECT_EQ(status, 0) << command << "\n" << Read(err);
        return Read(out);
    }

    static std::string Read(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    // protoc decodes our bytes to text, showing `lines` among others, and encodes
    // that text again: the same bytes come back only when it read every field as
    // we wrote it.
    void ExpectProtocReadsBack(const std::string& message, const std::string& file, const Bytes& ours,
                               std::initializer_list<const char*> lines) {
        // The iterator pair carries the length, so zero bytes do not cut the input short.
        const std::string text = Run("--decode=" + message, file, std::string(ours.begin(), ours.end()));
        for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
        const std::string again = Run("--encode=" + message, file, text);
        // Comparing bytes catches what the listed lines miss, such as a field read under the wrong
        // tag or written in another order.
        EXPECT_EQ(Bytes(again.begin(), again.end()), ours) << text;
    }

    fs::path m_Dir;
};

// One record that reaches many parts of the encoding: negative and 64-bit varints, floats,
// non-ASCII text, repeated numbers, and messages nested inside repeated messages.
ProtoBattlePlayerInfo SamplePlayer() {
    ProtoBattlePlayerInfo player;
    player.SetPlayerId(-7);  // ten-byte varint
    player.SetPlayerName("舰长 Ω");
    player.SetCurEnergy(12.5f);
    player.titleIds() = {1, -2, 300000};
    player.moneys().emplace_back().SetValue(int64_t{1} << 40);
    auto& ship = player.shipInfos().emplace_back();
    ship.SetShipId(11);
    ship.SetMainShip(true);
    ship.SetDurability(0.75f);
    auto& attr = ship.allAttrs().emplace_back();
    attr.SetType(static_cast<int32_t>(AttrType::ATTACK));
    attr.SetValue(-3.25f);
    auto& fort = ship.fortInfos().emplace_back();
    fort.SetFortId(4);
    fort.MutableEquipInfo().SetUnlock(true);
    fort.MutableEquipInfo().unlockRemouldIds().emplace_back().SetKey(9);
    ship.subShips().emplace_back().SetShipId(12);
    // The planes push the enclosing ship past 127 bytes, so its length prefix needs a varint of
    // two bytes instead of one.
    for (int i = 0; i < 30; ++i) ship.planes().emplace_back().SetPlaneSrl(1000 + i);  // a record over 127 bytes
    player.MutableGalaxyTeam().SetMainShip(5);
    return player;
}

TEST_F(Protoc, ReadsOurEncodingOfANestedRecord) {
    const Bytes ours = Encode(SamplePlayer());
    // Guards the sample itself: if it shrank, the long length prefixes would no longer be covered.
    ASSERT_GT(ours.size(), 300u);
    // The expected lines follow from the sample: 1099511627776 is 1 << 40, and 1029 is the last
    // plane, 1000 + 29. The four spaces before value: -3.25 show that it was read two levels deep,
    // inside a ship's attribute.
    ExpectProtocReadsBack("ProtoBattlePlayerInfo", "common.proto", ours,
                          {"playerId: -7\n", "curEnergy: 12.5\n", "titleIds: -2\n", "value: 1099511627776\n",
                           "    value: -3.25\n", "planeSrl: 1029\n", "galaxyTeam {\n  mainShip: 5\n"});
}

TEST_F(Protoc, ReadsOurScalarsAndTexts) {
    FixtureScalars m;
    m.SetOptInt(-1);
    // The declared defaults here are -1 and true, so 0 and false are real values that must be
    // written. If they were left out, protoc would not print them.
    m.SetMinusOne(0);
    m.SetYes(false);
    m.SetOptFloat(1.0f);
    m.SetOptDouble(-2.5e300);
    m.SetOptText("tëxt");
    // The explicit length 3 is needed because the literal starts with a zero byte. protoc prints
    // the bytes as octal escapes, so 0xFF appears as \377.
    m.SetOptBytes(std::string("\0\x01\xFF", 3));
    m.SetOptKind(FixtureKind::KIND_ONE);
    // Setting a required text to empty still makes it present, so protoc must show it. reqInt is
    // not set at all, yet its 0 is expected too, since required numbers are written whatever their
    // value.
    m.SetReqText("");
    m.SetReqLong(INT64_MIN);
    ExpectProtocReadsBack("FixtureScalars", "codec_fixture.proto", Encode(m),
                          {"optInt: -1\n", "minusOne: 0\n", "yes: false\n", "optFloat: 1\n", "optDouble: -2.5e+300\n",
                           "optBytes: \"\\000\\001\\377\"\n", "optKind: KIND_ONE\n", "reqText: \"\"\n",
                           "reqLong: -9223372036854775808\n", "reqInt: 0\n"});
}

TEST_F(Protoc, WeReadProtocsEncoding) {
    // The fields are given in protoc's text format. -9000000000 does not fit in 32 bits, and the
    // empty second text checks that an empty list entry is not dropped.
    const std::string bytes = Run("--encode=FixtureLists", "codec_fixture.proto",
                                  "ints: -5 ints: 7 longs: -9000000000 floats: 0.5 doubles: 1e-3 texts: \"a\" "
                                  "texts: \"\" pairs { key: 1 more: 2 more: 3 } single { key: 4 value: -4 } "
                                  "needed { key: 0 }");
    const auto m = Decode<FixtureLists>(protocol::AsBytes(bytes));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ints(), (std::vector<int32_t>{-5, 7}));
    EXPECT_EQ(m->longs(), (std::vector<int64_t>{-9000000000}));
    EXPECT_EQ(m->floats(), (std::vector<float>{0.5f}));
    EXPECT_EQ(m->doubles(), (std::vector<double>{1e-3}));
    EXPECT_EQ(m->texts(), (std::vector<std::string>{"a", ""}));
    ASSERT_EQ(m->pairs().size(), 1u);
    EXPECT_EQ(m->pairs()[0].more(), (std::vector<int32_t>{2, 3}));
    ASSERT_NE(m->single(), nullptr);
    EXPECT_EQ(m->single()->value(), -4);
    ASSERT_NE(m->needed(), nullptr);
    // Encoding again must give protoc's own bytes, which also proves that fields left out of the
    // text, such as value in pairs, are not written as zeros.
    EXPECT_EQ(Encode(*m), Bytes(bytes.begin(), bytes.end())) << Hex(Encode(*m));
}

TEST_F(Protoc, WeReadProtocsEncodingOfRequiredZerosAndDefaults) {
    // The required fields hold zeros that protoc writes all the same. minusOne is left out on
    // purpose and must read as its declared default -1.
    const std::string bytes = Run("--encode=FixtureScalars", "codec_fixture.proto",
                                  "yes: false minusOneFloat: 2 reqInt: 0 reqText: \"\" reqBytes: \"\\377\" "
                                  "reqKind: KIND_ZERO reqBool: false reqLong: 0 reqFloat: 0 reqDouble: 0");
    const auto m = Decode<FixtureScalars>(protocol::AsBytes(bytes));
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->yes());
    EXPECT_EQ(m->minusOne(), -1);
    EXPECT_EQ(m->minusOneFloat(), 2.0f);
    // An empty text that is present must decode to an engaged optional holding "", not to an unset
    // one.
    EXPECT_EQ(m->reqText(), std::optional<std::string>(""));
    EXPECT_EQ(m->reqBytes(), std::optional<std::string>("\xFF"));
    EXPECT_EQ(Encode(*m), Bytes(bytes.begin(), bytes.end())) << Hex(Encode(*m));
}

}  // namespace
}  // namespace game::pb
