// Every message class of the registry, filled from its own field table with a
// non-default value in every field, survives encode and decode unchanged; the
// encoding of one sample per family reads back with protoc --decode_raw.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "protocol/AnyMessage.h"
#include "protocol/Box.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

namespace game::protocol {
namespace {

// The wire form written here independently of the codec: the expected bytes.
class SampleWriter {
public:
    // Each byte carries seven bits, lowest group first, and every byte but the last has its top
    // bit set. 300 goes out as 0xAC 0x02: its low seven bits 0x2C with 0x80 added, then 300 >> 7 =
    // 2. Zero skips the loop and still writes one byte.
    void Varint(uint64_t value) {
        while (value >= 0x80) {
            m_Bytes.push_back(static_cast<uint8_t>(value) | 0x80);
            value >>= 7;
        }
        m_Bytes.push_back(static_cast<uint8_t>(value));
    }
    // The low three bits hold the wire type and the rest the tag: tag 1 with type 2 gives 0x0A,
    // tag 16 with type 0 gives 128 and so two bytes. Widening before the shift keeps the top bits
    // of a large tag.
    void Key(uint32_t tag, uint32_t wireType) { Varint(static_cast<uint64_t>(tag) << 3 | wireType); }
    // Copies the value as it lies in memory, which matches the little-endian wire form only on a
    // little-endian host.
    void Fixed(const void* value, size_t size) {
        const auto* p = static_cast<const uint8_t*>(value);
        m_Bytes.insert(m_Bytes.end(), p, p + size);
    }
    // An empty body still writes its length, a single zero byte.
    void Delimited(const std::vector<uint8_t>& body) {
        Varint(body.size());
        m_Bytes.insert(m_Bytes.end(), body.begin(), body.end());
    }
    std::vector<uint8_t>& Bytes() { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

// Deep records are filled with one list element instead of two, so the samples stay small.
constexpr int kFullListDepth = 2;
// Beyond this depth message fields are left out (no schema nests deeper, but a cycle would).
constexpr int kMaxSampleDepth = 12;

// Values differ from every declared default (0, false, "", -1, -1.0, true) and from field to field.
void WriteValue(SampleWriter& w, const FieldInfo& f, int element, int depth);

// Calls WriteValue for each field and is called back by it for nested messages, one depth further
// down. Fields go out in table order, and the round-trip test compares bytes, so the encoder has
// to write them in that same order.
std::vector<uint8_t> Sample(const MessageInfo& info, int depth) {
    SampleWriter w;
    for (const FieldInfo& f : info) {
        // Only message fields stop here; scalars at this depth are still written, and the
        // recursion ends because nothing descends further.
        if (f.type == FieldType::Message && depth >= kMaxSampleDepth) continue;
        // Repeated fields get two elements at depths 0 and 1 and one element from depth 2 on.
        const int count = f.label != FieldLabel::Repeated ? 1 : depth < kFullListDepth ? 2 : 1;
        for (int element = 0; element < count; ++element) WriteValue(w, f, element, depth);
    }
    // Bytes() returns an lvalue reference, so without the move the whole buffer would be copied.
    return std::move(w.Bytes());
}

void WriteValue(SampleWriter& w, const FieldInfo& f, int element, int depth) {
    // Tag 3 gives 49 for its first element and 50 for its second. Elements are only 0 or 1, so two
    // tags never share a seed, and with tags starting at 1 the smallest seed is 17, which keeps
    // both it and its negative clear of 0 and -1.
    const int32_t seed = static_cast<int32_t>(f.tag * 16 + element + 1);
    switch (f.type) {
        case FieldType::Int32:
            w.Key(f.tag, 0);
            // Negative, so every int32 also goes out sign-extended to ten bytes.
            w.Varint(static_cast<uint64_t>(static_cast<int64_t>(-seed)));
            break;
        case FieldType::Enum:
            w.Key(f.tag, 0);
            // The number comes from the tag alone, so it need not belong to a declared enumerator;
            // the codec has to carry it through regardless.
            w.Varint(static_cast<uint64_t>(seed));
            break;
        case FieldType::Int64:
            w.Key(f.tag, 0);
            // Lies above 2^40, so a codec that cut the value to 32 bits would be noticed: for tag
            // 1 only 17 would remain.
            w.Varint((uint64_t{1} << 40) + static_cast<uint64_t>(seed));
            break;
        case FieldType::Bool:
            w.Key(f.tag, 0);
            // The opposite of the declared default, so a field that defaults to true is sent as an
            // explicit 0.
            w.Varint(f.integerDefault ? 0 : 1);
            break;
        case FieldType::Float: {
            // Halves, like the quarters used for doubles, have an exact binary form, so the value
            // comes back bit for bit.
            const float value = static_cast<float>(seed) + 0.5f;
            w.Key(f.tag, 5);
            w.Fixed(&value, sizeof value);
            break;
        }
        case FieldType::Double: {
            const double value = static_cast<double>(seed) + 0.25;
            w.Key(f.tag, 1);
            w.Fixed(&value, sizeof value);
            break;
        }
        case FieldType::String:
        case FieldType::Bytes: {
            // Never empty, and different for each element: a list field called msg holds "msg#0"
            // and "msg#1", so swapped or dropped elements change the bytes.
            const std::string text = std::string(f.name) + "#" + std::to_string(element);
            w.Key(f.tag, 2);
            w.Delimited(std::vector<uint8_t>(text.begin(), text.end()));
            break;
        }
        case FieldType::Message:
            w.Key(f.tag, 2);
            // The nested message is built in a buffer of its own because its length has to be
            // written ahead of its bytes.
            w.Delimited(Sample(*f.message, depth + 1));
            break;
    }
}

// A field that the decoder did not recognise would land in an extension store
// and still be written back; so no store may exist anywhere in the tree.
void ExpectNoUnknownFields(const MessageInfo& info, const void* message, const std::string& path) {
    // The cast relies on every message class having its extension box at offset zero.
    if (static_cast<const ExtensionBox*>(message)->Get()) ADD_FAILURE() << path << " kept unknown fields";
    for (const FieldInfo& f : info) {
        if (f.type != FieldType::Message) continue;
        const void* member = static_cast<const char*>(message) + f.offset;
        const std::string at = path + "." + f.name;
        if (f.label == FieldLabel::Repeated) {
            // The element type is erased here, so size and elements are reached through the
            // operations of the field's message type.
            for (size_t i = 0; i < f.message->ops.listSize(member); ++i)
                ExpectNoUnknownFields(*f.message, f.message->ops.listAt(member, i), at);
        } else if (const void* nested = static_cast<const BoxBase*>(member)->RawGet()) {
            ExpectNoUnknownFields(*f.message, nested, at);
        }
    }
}

TEST(MessageRegistry, HoldsEveryClassAndCommandOfTheProtocol) {
    // Exact totals, so adding or removing a class or command means changing these numbers too.
    EXPECT_EQ(Messages().size(), 1266u);
    EXPECT_EQ(Commands().size(), 1340u);
    size_t withClass = 0;
    for (const CommandEntry& c : Commands()) withClass += c.message != nullptr;
    EXPECT_EQ(withClass, 1015u);

    for (const MessageInfo* info : Messages()) {
        if (!info->command) continue;
        // Compares addresses, not contents: if two classes shared a command id, the lookup could
        // return only one of them and the other would fail here.
        EXPECT_EQ(FindMessageByCommand(info->command), info) << info->name;
        const CommandEntry* member = FindCommand(std::string("CMD") + info->name);
        // Fatal, because the next check dereferences the entry.
        ASSERT_NE(member, nullptr) << info->name;
        EXPECT_EQ(member->id, info->command) << info->name;
    }
}

TEST(MessageRegistry, DocumentedClassesWithoutCommandIdHaveNone) {
    for (const char* name :
         {"C2SGensChat", "S2CGensChat", "S2CCircleRoundPosChange", "S2CRemoveBallBuff", "LG2BMEnterMathchRoom",
          "BM2LGEnterMathchRoom", "LG2FSCreateTowerRoom", "LG2FSExistTower", "FS2LGClickInvite", "LG2FSClickInvite",
          "LG2FSOperateInvitedBattle", "LG2FSModelQueueChange", "LG2FSEnterTowerFight", "FS2LGEnterTowerFight",
          "LG2FSClimbGoRoom", "LG2FSJoinRoom"}) {
        const MessageInfo* info = FindMessage(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->command, 0) << name;
        // Checked by name as well, since a command entry may exist without being linked to a
        // class.
        EXPECT_EQ(FindCommand(std::string("CMD") + name), nullptr) << name;
    }
}

TEST(MessageRoundTrip, EveryClassKeepsEveryField) {
    for (const MessageInfo* info : Messages()) {
        SCOPED_TRACE(info->name);
        const std::vector<uint8_t> sample = Sample(*info, 0);
        DecodeError error;
        const AnyMessage decoded = DecodeAny(*info, sample, &error);
        // Ends the whole test at the first class that does not decode, as there would be nothing
        // to walk or encode.
        ASSERT_TRUE(decoded) << error.message;
        ExpectNoUnknownFields(*info, decoded.Get(), info->name);
        // Byte equality also requires repeated scalars to be written unpacked, one key per
        // element, as the sample has them.
        EXPECT_EQ(EncodeAny(decoded), sample);
        // Encoding the copy as well shows that copying carries over every field, nested messages
        // and lists included.
        const AnyMessage copy = decoded;
        EXPECT_EQ(EncodeAny(copy), sample) << "copy";
    }
}

#ifdef GAME_PROTOC
const std::string kProtoc = GAME_PROTOC;
#else
const std::string kProtoc = "protoc";
#endif

// The top-level field numbers of protoc's text dump, in order.
std::vector<uint32_t> DecodeRawTags(const std::vector<uint8_t>& bytes, int& exitCode) {
    // The process id keeps test programs running side by side from overwriting each other's input.
    const auto input = std::filesystem::temp_directory_path() / ("decode_raw_" + std::to_string(::getpid()));
    if (FILE* f = std::fopen(input.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::vector<uint32_t> tags;
    // If the input could not be written, the shell's redirection fails and the exit code is
    // nonzero, so the caller notices.
    FILE* pipe = ::popen((kProtoc + " --decode_raw < " + input.string() + " 2>/dev/null").c_str(), "r");
    char line[4096];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        // protoc indents nested fields, so a digit in the first column marks a top-level one.
        // strtoul stops after the number: both "12: 5" and "12 {" give 12.
        if (line[0] >= '0' && line[0] <= '9') tags.push_back(static_cast<uint32_t>(std::strtoul(line, nullptr, 10)));
    }
    // Zero only when the command ended normally with exit code 0; -1 also stands for a pipe that
    // never opened.
    exitCode = pipe ? ::pclose(pipe) : -1;
    std::filesystem::remove(input);
    return tags;
}

TEST(MessageRoundTrip, ProtocReadsOneSampleOfEachFamily) {
    // A machine without a working protoc skips the test instead of failing it.
    if (std::system((kProtoc + " --version > /dev/null 2>&1").c_str()) != 0) GTEST_SKIP() << "no protoc";
    // One message per family file, each with fields of several kinds.
    const char* const samples[] = {"ProtoPlayerBallInfo",
                                   "S2CEnterBigFightRoom",
                                   "C2SNotifyBattleResult",
                                   "S2CRoomChatMessage",
                                   "ProtoFriend",
                                   "C2SNotifyDoubleChallengeResult",
                                   "S2CSwitchShip",
                                   "GensInfo",
                                   "S2CGetGensBossInfo",
                                   "S2CGensGalaxyPortDonate",
                                   "ProtoMatchInfo",
                                   "BT2LGTowerFightResult",
                                   "BM2BTEnterGalaxyRoom",
                                   "BM2LGDispatchMessage",
                                   "S2CEnterFightRoom",
                                   "ProtoPlayerDungeonInfo",
                                   "S2CTowerFightResult",
                                   "ProtoCompareShipAttr",
                                   "S2CGetTowerInfo",
                                   "ProtoPlayerFighterInfo",
                                   "S2CAddBallBuff",
                                   "S2CAttackMonster",
                                   "S2CPickUpBattleItem",
                                   "ProtoFighterInfo",
                                   "ProtoPlanetInfo",
                                   "ProtoMulitRoomInfo",
                                   "S2CEnterGalaxyRoom",
                                   "S2CChallengeBattleSunMonsterResult",
                                   "S2CGalaxyMine",
                                   "S2CStealPlayerStarPort",
                                   "S2CAddGalaxySkillBuff",
                                   "S2CEnterGame",
                                   "S2CGetAllBoxInfo",
                                   "S2CInviteBattle",
                                   "S2CGetPlayerDetail",
                                   "S2CTalentInfo",
                                   "S2CGetRank",
                                   "S2CGetInviteInfo",
                                   "S2CRoleLuck",
                                   "S2CCompleteVexaGame"};
    for (const char* name : samples) {
        SCOPED_TRACE(name);
        const MessageInfo* info = FindMessage(name);
        ASSERT_NE(info, nullptr);
        const AnyMessage decoded = DecodeAny(*info, Sample(*info, 0));
        ASSERT_TRUE(decoded);
        std::vector<uint32_t> expected;
        for (const FieldInfo& f : *info) {
            expected.push_back(f.tag);
            // At depth 0 a repeated field has two elements, each with its own key, so a plain tag
            // 1 followed by a repeated tag 2 is expected as 1, 2, 2.
            if (f.label == FieldLabel::Repeated) expected.push_back(f.tag);
        }
        int exitCode = 0;
        EXPECT_EQ(DecodeRawTags(EncodeAny(decoded), exitCode), expected);
        EXPECT_EQ(exitCode, 0);
    }
}

}  // namespace
}  // namespace game::protocol
