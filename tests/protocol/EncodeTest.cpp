/*
 * Fills messages through their setters and compares the encoder's output with bytes written out by
 * hand. Required numbers, bools and enumerations are written even at zero, while optional ones are
 * written only when they differ from their own default. Fields go out in tag order, whatever the
 * order of the setters, so the table of FixtureScalars cases expects each case's bytes followed by
 * kRequiredZeros.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestBytes.h"
#include "protocol/Codec.h"
#include "protocol/messages/ball_queue.pb.h"
#include "protocol/messages/codec_fixture.pb.h"
#include "protocol/messages/common.pb.h"

namespace game::pb {
namespace {

using protocol::Encode;
using protocol::test::Bytes;
using protocol::test::Concat;
using protocol::test::Repeat;
using protocol::test::Varint;

// What a FixtureScalars with nothing set writes: its required numbers, bool and
// enumeration as zero, in tag order; the unset required text and bytes not at all.
const Bytes kRequiredZeros = Concat({
    {0xA0, 0x01, 0x00},                    // 20 reqInt
    {0xB8, 0x01, 0x00},                    // 23 reqKind
    {0xC0, 0x01, 0x00},                    // 24 reqBool
    {0xC8, 0x01, 0x00},                    // 25 reqLong
    {0xD5, 0x01, 0, 0, 0, 0},              // 26 reqFloat
    {0xD9, 0x01, 0, 0, 0, 0, 0, 0, 0, 0},  // 27 reqDouble
});

// A message with nothing set need not be empty: FixtureScalars still writes 28 bytes, while its
// optional fields with a default of -1 or true stay out.
TEST(Encode, RequiredValuesAreAlwaysWrittenAndDefaultsLeftOut) {
    EXPECT_EQ(Encode(FixtureScalars()), kRequiredZeros);
    EXPECT_TRUE(Encode(FixtureLists()).empty());
    EXPECT_TRUE(Encode(FixtureOuter()).empty());
}

TEST(Encode, OptionalFieldIsWrittenOnlyWhenItDiffersFromItsDefault) {
    struct Case {
        const char* what;
        void (*set)(FixtureScalars&);
        Bytes written;  // ahead of the required fields, whose tags are higher
    };
    // The default, not zero, decides: minusOne is left out at -1 and written at 0. Negative zero
    // equals 0 and is left out; NaN equals nothing and is written. An enumeration of -1 takes ten
    // bytes, just like an int32 of -1.
    const Case cases[] = {
        {"int32 0 with default 0", [](FixtureScalars& m) { m.SetOptInt(0); }, {}},
        {"int64 -1 with default -1", [](FixtureScalars& m) { m.SetMinusOne(-1); }, {}},
        {"bool true with default true", [](FixtureScalars& m) { m.SetYes(true); }, {}},
        {"float -1 with default -1", [](FixtureScalars& m) { m.SetMinusOneFloat(-1.0f); }, {}},
        {"float -0 with default 0", [](FixtureScalars& m) { m.SetOptFloat(-0.0f); }, {}},
        {"empty text with default empty", [](FixtureScalars& m) { m.SetOptText(""); }, {}},
        {"int32 3", [](FixtureScalars& m) { m.SetOptInt(3); }, {0x08, 0x03}},
        {"int32 -1", [](FixtureScalars& m) { m.SetOptInt(-1); }, Concat({{0x08}, Repeat(0xFF, 9), {0x01}})},
        {"enum -1", [](FixtureScalars& m) { m.SetOptKind(static_cast<FixtureKind>(-1)); },
         Concat({{0x58}, Repeat(0xFF, 9), {0x01}})},
        {"int64 0 with default -1", [](FixtureScalars& m) { m.SetMinusOne(0); }, {0x18, 0x00}},
        {"bool false with default true", [](FixtureScalars& m) { m.SetYes(false); }, {0x20, 0x00}},
        {"float 1.0", [](FixtureScalars& m) { m.SetOptFloat(1.0f); }, {0x2D, 0x00, 0x00, 0x80, 0x3F}},
        {"double 1.0", [](FixtureScalars& m) { m.SetOptDouble(1.0); }, {0x31, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"float NaN",
         [](FixtureScalars& m) { m.SetOptFloat(std::numeric_limits<float>::quiet_NaN()); },
         {0x2D, 0x00, 0x00, 0xC0, 0x7F}},
        {"text", [](FixtureScalars& m) { m.SetOptText("ab"); }, {0x3A, 0x02, 'a', 'b'}},
    };
    for (const Case& c : cases) {
        FixtureScalars m;
        c.set(m);
        EXPECT_EQ(Encode(m), Concat({c.written, kRequiredZeros})) << c.what;
    }
}

TEST(Encode, BallUpWritesOnlyItsNonDefaultType) {
    S2CBallUp m;
    EXPECT_TRUE(Encode(m).empty());
    m.SetType(3);
    EXPECT_EQ(Encode(m), (Bytes{0x10, 0x03}));
}

TEST(Encode, SetRequiredTextIsWrittenEvenWhenEmpty) {
    FixtureScalars m;
    m.SetReqText("");
    // The length has to be given, since a plain C string would end at the leading NUL and leave
    // the value empty.
    m.SetReqBytes(std::string("\0\xFF", 2));
    const Bytes out = Encode(m);
    // Ends with the key of field 23, which shows that fields 21 and 22 are complete; what follows
    // is not compared here.
    const Bytes expected =
        Concat({{0xA0, 0x01, 0x00}, {0xAA, 0x01, 0x00}, {0xB2, 0x01, 0x02, 0x00, 0xFF}, {0xB8, 0x01}});
    ASSERT_GE(out.size(), expected.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(expected.size())), expected);
}

TEST(Encode, FieldsGoInTagOrderAndRepeatedNumbersUnpacked) {
    FixtureLists m;
    // Set in the order 7, 5, 1, 3 to show that the output follows the tags. An empty list element
    // is still written, as 2A 00, since dropping it would change the list's length.
    m.MutableSingle().SetKey(7);
    m.texts() = {"x", ""};
    m.ints() = {1, -1};
    m.floats() = {1.0f};
    EXPECT_EQ(Encode(m), Concat({{0x08, 0x01},
                                 {0x08},
                                 Repeat(0xFF, 9),
                                 {0x01},                          // 1 ints
                                 {0x1D, 0x00, 0x00, 0x80, 0x3F},  // 3 floats
                                 {0x2A, 0x01, 'x'},
                                 {0x2A, 0x00},                 // 5 texts
                                 {0x3A, 0x02, 0x08, 0x07}}));  // 7 single
}

TEST(Encode, NestedMessageLongerThan127BytesGetsATwoByteLength) {
    FixtureLists m;
    m.MutableSingle().more().assign(150, 1);  // 150 x (key, value) = 300 bytes
    m.SetNeeded(FixturePair());
    const Bytes out = Encode(m);
    // Key and two-byte length of single, its key field at zero, 150 elements of two bytes, then
    // the four bytes of needed. 302 is written as 0xAE 0x02, since 0x2E + (2 << 7) = 302.
    ASSERT_EQ(out.size(), 3u + 2 + 300 + 2 + 2);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 3), (Bytes{0x3A, 0xAE, 0x02}));  // 2 + 300 = 302
    EXPECT_EQ(Bytes(out.begin() + 3, out.begin() + 7), (Bytes{0x08, 0x00, 0x18, 0x01}));
    EXPECT_EQ(Bytes(out.end() - 4, out.end()), (Bytes{0x42, 0x02, 0x08, 0x00}));
}

// The door's Index gets a value other than its default 0, so its absence from the output cannot
// come from the rule on defaults.
TEST(Encode, ClientOnlyFieldNeverGoesOnTheWire) {
    ProtoGalaxyDoorInfo door;
    door.SetIndex(1000);
    EXPECT_EQ(Encode(door).size(), 4u);  // galaxy 0 and toGalaxy 0 only
    FixtureOuter outer;
    outer.SetIndex(5);
    EXPECT_TRUE(Encode(outer).empty());
}

// Both coordinates are written even at zero: 0x0D and 0x15 are the keys of fields 1 and 2, each
// followed by four bytes.
TEST(Encode, PosAndDirAlwaysCarryBothCoordinates) {
    EXPECT_EQ(Encode(Pos()), (Bytes{0x0D, 0, 0, 0, 0, 0x15, 0, 0, 0, 0}));
    EXPECT_EQ(Encode(Dir()), Encode(Pos()));
}

TEST(Encode, AppendsToTheGivenBuffer) {
    // The byte already present must still lead the result.
    Bytes out{0xAA};
    FixtureOuter m;
    m.SetFriend(1);
    protocol::EncodeTo(m, out);
    EXPECT_EQ(out, (Bytes{0xAA, 0x18, 0x01}));
}

// The writer starts a message in a buffer of its own and moves it into the
// output vector once it outgrows that: messages ending on either side of the
// move, nested lengths widened before and after it, and bytes already in the
// vector ahead of the message must all come out whole.
TEST(Encode, MessagesOfEverySizeAppendWholeBehindWhatTheBufferHolds) {
    const Bytes prefixes[] = {{}, {0xAA}, Repeat(0xBB, 300)};
    // At 20000 both lengths need three bytes, as two hold no more than 16383.
    for (const size_t size : {0, 100, 200, 250, 251, 252, 253, 254, 255, 256, 257, 300, 20000}) {
        FixtureLists m;
        m.texts() = {std::string(size, 'x')};
        // Each element takes two bytes, so size 250 gives a nested body of 252 bytes and a
        // two-byte length; size 0 leaves just the key field, 08 00.
        m.MutableSingle().more().assign(size / 2, 1);
        Bytes singleBody = {0x08, 0x00};
        for (size_t i = 0; i < size / 2; ++i) singleBody.insert(singleBody.end(), {0x18, 0x01});
        const Bytes expected =
            Concat({{0x2A}, Varint(size), Repeat('x', size), {0x3A}, Varint(singleBody.size()), singleBody});
        for (const Bytes& prefix : prefixes) {
            Bytes out = prefix;
            protocol::EncodeTo(m, out);
            EXPECT_EQ(out, Concat({prefix, expected})) << size << " bytes of text behind " << prefix.size();
        }
    }
}

}  // namespace
}  // namespace game::pb
