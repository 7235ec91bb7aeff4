/*
 * Feeds hand-written wire bytes to the decoder and checks the resulting message, the error, or the
 * bytes that encoding it again gives. A key is the field number times eight plus the wire type, so
 * 0x3A is field 7 with a length-delimited value, and 0x90 0x03 is 400, field 50 as a varint. Typed
 * tests use Decode; the failure table uses DecodeAny because its rows name different message
 * types.
 */
#include <gtest/gtest.h>

#include "TestBytes.h"
#include "protocol/AnyMessage.h"
#include "protocol/Codec.h"
#include "protocol/messages/codec_fixture.pb.h"
#include "protocol/messages/common.pb.h"

namespace game::pb {
namespace {

using protocol::Decode;
using protocol::DecodeError;
using protocol::DecodeFailure;
using protocol::Encode;
using protocol::test::Bytes;
using protocol::test::Concat;
using protocol::test::Hex;
using protocol::test::Repeat;

// Empty input is a valid message. Defaults need not be zero, as -1 and true show, and a missing
// required text is no error but stays without a value.
TEST(Decode, NothingGivesTheConstructorValues) {
    const auto m = Decode<FixtureScalars>(Bytes{});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->minusOne(), -1);
    EXPECT_TRUE(m->yes());
    EXPECT_EQ(m->minusOneFloat(), -1.0f);
    EXPECT_FALSE(m->reqText().has_value());
}

TEST(Decode, ValuesByDeclaredType) {
    // Nine 0xFF and a 0x01 carry 64 one bits, which is -1. The bytes 85 80 80 80 10 are 5 + (16 <<
    // 28) = 2^32 + 5; the int64 keeps that whole while the int32 keeps 5.
    const auto m = Decode<FixtureScalars>(Concat({
        {0x08},
        Repeat(0xFF, 9),
        {0x01},                                      // optInt: ten-byte -1
        {0x18, 0x85, 0x80, 0x80, 0x80, 0x10},        // minusOne: 2^32 + 5 in an int64
        {0x20, 0x02},                                // yes: any non-zero is true
        {0x58, 0x4D},                                // optKind 77: no member, kept as the number
        {0xA0, 0x01, 0x85, 0x80, 0x80, 0x80, 0x10},  // reqInt: an int32 takes the low 32 bits
        {0xAA, 0x01, 0x00},                          // reqText set and empty
    }));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->optInt(), -1);
    EXPECT_EQ(m->minusOne(), (int64_t{1} << 32) + 5);
    EXPECT_TRUE(m->yes());
    EXPECT_EQ(static_cast<int32_t>(m->optKind()), 77);
    EXPECT_EQ(m->reqInt(), 5);
    // Compared as an optional, so that a text set to empty is told from one never set.
    EXPECT_EQ(m->reqText(), std::optional<std::string>(""));
}

// Three occurrences of field 7 build one message although field 1 stands between them. The key 1
// is replaced by 3, value 9 survives because the last occurrence does not carry it, and the list
// grows to [1, 2].
TEST(Decode, LaterScalarReplacesAndLaterMessageMerges) {
    const auto m = Decode<FixtureLists>(Concat({
        {0x3A, 0x04, 0x08, 0x01, 0x18, 0x01},  // single {key 1, more [1]}
        {0x08, 0x05},                          // ints [5]
        {0x3A, 0x04, 0x10, 0x09, 0x18, 0x02},  // single {value 9, more [2]}
        {0x3A, 0x02, 0x08, 0x03},              // single {key 3}
    }));
    ASSERT_TRUE(m);
    ASSERT_NE(m->single(), nullptr);
    EXPECT_EQ(m->single()->key(), 3);
    EXPECT_EQ(m->single()->value(), 9);
    EXPECT_EQ(m->single()->more(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(m->ints(), (std::vector<int32_t>{5}));
}

TEST(Decode, PackedRepeatedNumbersReadAsUnpackedAndAreWrittenBackUnpacked) {
    // The forms differ in the key: 0x08 precedes a single varint of field 1, 0x0A a counted run of
    // them. The count is in bytes, so 1, 150 and 3 make a run of 4, as 150 takes two: 0x16 + (1 <<
    // 7).
    const Bytes unpacked = {0x08, 0x01, 0x08, 0x96, 0x01, 0x08, 0x03, 0x1D, 0, 0, 0x80, 0x3F, 0x1D, 0, 0, 0, 0x40};
    const Bytes packed = {0x0A, 0x04, 0x01, 0x96, 0x01, 0x03, 0x1A, 0x08, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40};
    const Bytes mixed = {0x08, 0x01, 0x0A, 0x03, 0x96, 0x01, 0x03, 0x1D, 0, 0, 0x80, 0x3F, 0x1A, 0x04, 0, 0, 0, 0x40};
    for (const Bytes& input : {unpacked, packed, mixed}) {
        const auto m = Decode<FixtureLists>(input);
        ASSERT_TRUE(m) << Hex(input);
        EXPECT_EQ(m->ints(), (std::vector<int32_t>{1, 150, 3})) << Hex(input);
        EXPECT_EQ(m->floats(), (std::vector<float>{1.0f, 2.0f})) << Hex(input);
        EXPECT_EQ(Encode(*m), unpacked) << Hex(input);
    }
}

TEST(Decode, UnknownFieldsAreKeptInArrivalOrderAndWrittenBackLast) {
    const Bytes unknownVarint = {0x90, 0x03, 0x2A};                     // 50: 42
    const Bytes unknownText = {0x9A, 0x03, 0x02, 'h', 'i'};             // 51: "hi"
    const Bytes unknownFixed32 = {0xA5, 0x03, 1, 2, 3, 4};              // 52
    const Bytes unknownFixed64 = {0xA9, 0x03, 1, 2, 3, 4, 5, 6, 7, 8};  // 53
    const Bytes unknownGroup = {0xB3, 0x03, 0x08, 0x01, 0xB4, 0x03};    // 54: group {1: 1}
    // Field 7 arrives before field 1, so writing them back as 1 then 7 shows that declared fields
    // do not keep arrival order.
    const Bytes input = Concat({{0x3A, 0x02, 'a', 'b'},
                                unknownText,
                                {0x08, 0x07},
                                unknownVarint,
                                unknownFixed64,
                                unknownGroup,
                                unknownFixed32});
    auto m = Decode<FixtureScalars>(input);
    ASSERT_TRUE(m);
    ASSERT_NE(m->GetExtensionObject(false), nullptr);
    EXPECT_EQ(m->optInt(), 7);
    EXPECT_EQ(m->optText(), "ab");

    const Bytes reencoded = Encode(*m);
    const Bytes unknown = Concat({unknownText, unknownVarint, unknownFixed64, unknownGroup, unknownFixed32});
    // Keeps the slices below inside the buffer: the unknown fields alone are 30 bytes.
    ASSERT_GT(reencoded.size(), unknown.size());
    EXPECT_EQ(Bytes(reencoded.begin(), reencoded.begin() + 6), (Bytes{0x08, 0x07, 0x3A, 0x02, 'a', 'b'}));
    EXPECT_EQ(Bytes(reencoded.end() - static_cast<long>(unknown.size()), reencoded.end()), unknown);
}

TEST(Decode, AKeyWrittenInFiveBytesIsStillAKey) {
    // The padding bytes carry no value bits, so the key is still 8, field 1 as a varint. With a
    // sixth byte it would be refused.
    const auto m = Decode<FixtureScalars>(Bytes{0x88, 0x80, 0x80, 0x80, 0x00, 0x07});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->optInt(), 7);
}

TEST(Decode, ClientOnlyFieldIsNotReadFromTheWire) {
    // Key 0xC8 0x3E is 72 + (62 << 7) = 8008, or 1001 x 8. The field is handled as an unknown one:
    // Index stays 0 and the bytes come back unchanged.
    const Bytes withIndexTag = {0x08, 0x01, 0x10, 0x02, 0xC8, 0x3E, 0x07};  // 1001: 7
    const auto door = Decode<ProtoGalaxyDoorInfo>(withIndexTag);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->Index(), 0);
    EXPECT_EQ(Encode(*door), withIndexTag);
}

// A chain of FixtureTree nested `levels` deep.
Bytes NestedTrees(int levels) {
    // Wraps from the inside out: zero levels give no bytes, one gives 0A 00, two give 0A 02 0A 00.
    Bytes body;
    for (int i = 0; i < levels; ++i) {
        Bytes outer = {0x0A};
        size_t length = body.size();
        // Writes the length as a varint, low seven bits first: 130 becomes 0x82 0x01. Testing at
        // the end lets a length of 0 still write its one byte.
        do {
            outer.push_back(static_cast<uint8_t>((length & 0x7F) | (length >= 0x80 ? 0x80 : 0)));
            length >>= 7;
        } while (length);
        outer.insert(outer.end(), body.begin(), body.end());
        body = outer;
    }
    return body;
}

TEST(Decode, FailuresYieldNoMessage) {
    struct Case {
        const char* what;
        const protocol::MessageInfo& info;
        Bytes input;
        DecodeFailure failure;
    };
    // The group cases use fields 50 and 51, which the message does not declare: 0x93 0x03 opens 50
    // and 0x94 0x03 closes it, 0x9B 0x03 and 0x9C 0x03 do the same for 51. In the wire type 7
    // case, 0x97 0x03 is 407 = 50 x 8 + 7.
    const Case cases[] = {
        {"truncated key", FixtureScalars::Info(), {0x80}, DecodeFailure::Truncated},
        {"truncated varint", FixtureScalars::Info(), {0x08, 0x80}, DecodeFailure::Truncated},
        {"varint of 11 bytes", FixtureScalars::Info(), Concat({{0x08}, Repeat(0xFF, 10), {0x01}}),
         DecodeFailure::VarintTooLong},
        {"truncated fixed32", FixtureScalars::Info(), {0x2D, 0x00, 0x00}, DecodeFailure::Truncated},
        {"truncated fixed64", FixtureScalars::Info(), {0x31, 0, 0, 0, 0}, DecodeFailure::Truncated},
        {"length past the end", FixtureScalars::Info(), {0x3A, 0x05, 'a'}, DecodeFailure::Truncated},
        {"truncated packed run", FixtureLists::Info(), {0x1A, 0x03, 0, 0, 0x80}, DecodeFailure::Truncated},
        {"length-delimited int32", FixtureScalars::Info(), {0x0A, 0x01, 0x00}, DecodeFailure::WireTypeMismatch},
        {"fixed32 int32", FixtureScalars::Info(), {0x0D, 0, 0, 0, 0}, DecodeFailure::WireTypeMismatch},
        {"varint float", FixtureScalars::Info(), {0x28, 0x01}, DecodeFailure::WireTypeMismatch},
        {"varint string", FixtureScalars::Info(), {0x38, 0x01}, DecodeFailure::WireTypeMismatch},
        {"varint message", FixtureLists::Info(), {0x38, 0x01}, DecodeFailure::WireTypeMismatch},
        {"fixed64 in repeated int32",
         FixtureLists::Info(),
         {0x09, 0, 0, 0, 0, 0, 0, 0, 0},
         DecodeFailure::WireTypeMismatch},
        {"field number 0", FixtureScalars::Info(), {0x00, 0x00}, DecodeFailure::InvalidKey},
        {"wire type 7", FixtureScalars::Info(), {0x97, 0x03, 0x00}, DecodeFailure::InvalidKey},
        {"stray end of group", FixtureScalars::Info(), {0x94, 0x03}, DecodeFailure::InvalidKey},
        {"declared key in 6 bytes",
         FixtureScalars::Info(),
         {0x88, 0x80, 0x80, 0x80, 0x80, 0x00, 0x01},
         DecodeFailure::InvalidKey},
        {"undeclared key in 10 bytes", FixtureScalars::Info(), Concat({{0x90}, Repeat(0x80, 8), {0x00, 0x01}}),
         DecodeFailure::InvalidKey},
        {"key in 6 bytes inside a skipped group",
         FixtureScalars::Info(),
         {0x93, 0x03, 0x88, 0x80, 0x80, 0x80, 0x80, 0x00, 0x01, 0x94, 0x03},
         DecodeFailure::InvalidKey},
        {"unclosed group", FixtureScalars::Info(), {0x93, 0x03, 0x08, 0x01}, DecodeFailure::Truncated},
        {"group 50 closed by the end of group 51",
         FixtureScalars::Info(),
         {0x93, 0x03, 0x08, 0x01, 0x9C, 0x03},
         DecodeFailure::InvalidKey},
        {"inner group closed by the outer one's end",
         FixtureScalars::Info(),
         {0x93, 0x03, 0x9B, 0x03, 0x94, 0x03},
         DecodeFailure::InvalidKey},
        {"failure inside a nested message", FixtureLists::Info(), {0x3A, 0x02, 0x08, 0x80}, DecodeFailure::Truncated},
        {"nesting past the limit", FixtureTree::Info(), NestedTrees(protocol::kMaxNesting + 1), DecodeFailure::TooDeep},
    };
    for (const Case& c : cases) {
        DecodeError error;
        EXPECT_FALSE(protocol::DecodeAny(c.info, c.input, &error)) << c.what;
        EXPECT_EQ(error.failure, c.failure) << c.what;
        EXPECT_FALSE(error.message.empty()) << c.what;
    }
    // The deepest chain allowed still decodes, which pins the limit from both sides; a null error
    // pointer is accepted.
    EXPECT_TRUE(protocol::DecodeAny(FixtureTree::Info(), NestedTrees(protocol::kMaxNesting), nullptr));
}

TEST(Decode, ErrorNamesTheInnermostField) {
    DecodeError error;
    // The nested body ends right after key 0x0A, yet a wire type error is reported and not a
    // truncation, so the type is checked before a length is read. The name is that of the inner
    // field, not of the one holding it.
    EXPECT_FALSE(Decode<FixtureLists>(Bytes{0x3A, 0x03, 0x08, 0x01, 0x0A}, &error));
    EXPECT_EQ(error.message, "FixturePair.key (tag 1): wire type 2 cannot carry int32");
}

}  // namespace
}  // namespace game::pb
