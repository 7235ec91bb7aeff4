/*
 * Enciphers bodies into a byte stream with CSOutPacket, feeds that stream to a FrameReceiver in
 * different cuts, and compares the frames taken out with the bodies put in. Both ends start from
 * kSeed and step their key once per frame, so frames must be fed in the order in which they were
 * written. The remaining tests feed hand-made headers to reach the length limits, and call the
 * assembler and the frame's readers directly at their edges.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <numeric>
#include <vector>

#include "network/CSOutPacket.h"
#include "network/FrameReceiver.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr int32_t kSeed = 0x5EED;

// Bytes count up from `start` and wrap after 255, so Pattern(3, 255) is 255, 0, 1. Different
// starts keep bodies distinguishable when frames are mixed up or shifted.
Bytes Pattern(size_t size, uint8_t start) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), start);
    return bytes;
}

// A byte stream of enciphered frames, as a server writes it from kSeed on.
struct Stream {
    int32_t sequence = kSeed;
    Bytes bytes;
    std::vector<size_t> ends;  // where each frame ends in `bytes`

    // Appends one frame and leaves `sequence` at the key it used, so the next call continues the
    // key chain. The pieces are joined again because the receiver sees a plain byte stream without
    // piece borders.
    void Frame(const Bytes& body) {
        CSOutPacket packet;
        packet.EncodeBuffer(body);
        std::deque<SendPiece> pieces;
        std::vector<SendPiece> spare;
        packet.MakeBufferList(pieces, spare, sequence, PacketCipher::Default());
        for (const SendPiece& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
        ends.push_back(bytes.size());
    }
    Bytes Slice(size_t from, size_t to) const { return Bytes(bytes.begin() + from, bytes.begin() + to); }
};

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A header is a flag byte, zero here, followed by the length in four bytes. The length is written
// as given, which lets tests announce negative or oversized bodies that CSOutPacket would not
// produce from a real one.
Bytes Header(int32_t length) {
    Bytes header(LFPacket::s_uHeaderLen, 0);
    LFPacket::EncodeINT(header, 1, length);
    return header;
}

// Takes frames oldest first until none is left, and strips the five header bytes. The receiver is
// empty afterwards, so Pending has to be checked before this call.
std::vector<Bytes> Bodies(FrameReceiver& receiver) {
    std::vector<Bytes> bodies;
    while (auto frame = receiver.TakeOldest()) {
        const std::span<const uint8_t> raw = frame->Raw();
        bodies.emplace_back(raw.begin() + LFPacket::s_uHeaderLen, raw.end());
    }
    return bodies;
}

// Hands over the whole vector as one read; the result is 0 or one of CSInPacket's error codes.
int32_t Feed(FrameReceiver& receiver, const Bytes& read) {
    return receiver.Consume(read, static_cast<int32_t>(read.size()));
}

TEST(FrameAssembly, ReadWithTailTwoFramesAndPartOfAHeader) {
    const std::vector<Bytes> bodies{Pattern(300, 1), Pattern(40, 2), Pattern(7, 3), Pattern(20, 4)};
    Stream stream;
    for (const Bytes& body : bodies) stream.Frame(body);
    FrameReceiver receiver(PacketCipher::Default());
    receiver.Reset(kSeed);

    // The frames take 305, 45, 12 and 25 bytes. The first read stops inside frame one; the second
    // finishes it, brings frames two and three whole, and ends three bytes into the five-byte
    // header of frame four, which starts at 362.
    const size_t tailStart = 100;
    const size_t fourthStart = stream.ends[2];
    ASSERT_EQ(Feed(receiver, stream.Slice(0, tailStart)), 0);
    EXPECT_EQ(receiver.Pending(), 0u);
    ASSERT_EQ(Feed(receiver, stream.Slice(tailStart, fourthStart + 3)), 0);
    EXPECT_EQ(receiver.Pending(), 3u);
    EXPECT_EQ(receiver.Assembler().GetState(), CSInPacket::RS_HEADER);
    // The raw length counts header bytes too, so a partly read header already shows up in it.
    EXPECT_EQ(receiver.Assembler().RawLen(), 3);

    ASSERT_EQ(Feed(receiver, stream.Slice(fourthStart + 3, stream.bytes.size())), 0);
    EXPECT_EQ(Bodies(receiver), bodies);
}

TEST(FrameAssembly, AnySplitOfTheStreamGivesTheSameFrames) {
    // Bodies around the initial buffer and the piece size, so the buffer grows.
    const std::vector<Bytes> bodies{Pattern(4, 9), Pattern(129, 10), Pattern(2004, 11), Pattern(5, 12)};
    Stream stream;
    for (const Bytes& body : bodies) stream.Frame(body);
    // The stream is 9 + 134 + 2009 + 10 = 2162 bytes long, so the cuts run from 1 to 2161 and
    // neither read is ever empty. They fall in headers, in bodies and exactly between frames.
    for (size_t cut = 1; cut < stream.bytes.size(); ++cut) {
        FrameReceiver receiver(PacketCipher::Default());
        receiver.Reset(kSeed);
        ASSERT_EQ(Feed(receiver, stream.Slice(0, cut)), 0);
        ASSERT_EQ(Feed(receiver, stream.Slice(cut, stream.bytes.size())), 0);
        ASSERT_EQ(Bodies(receiver), bodies) << "cut at " << cut;
    }
}

// The second frame is enciphered under the key that follows the empty frame's, so the receiver has
// to step its key even where there was no body to decipher.
TEST(FrameAssembly, EmptyBodyCompletesAndStepsTheKey) {
    Stream stream;
    stream.Frame({});
    stream.Frame(Pattern(10, 50));
    FrameReceiver receiver(PacketCipher::Default());
    receiver.Reset(kSeed);
    // The empty frame alone in its read completes without waiting for more bytes.
    ASSERT_EQ(Feed(receiver, stream.Slice(0, stream.ends[0])), 0);
    EXPECT_EQ(receiver.Pending(), 1u);
    ASSERT_EQ(Feed(receiver, stream.Slice(stream.ends[0], stream.bytes.size())), 0);
    EXPECT_EQ(Bodies(receiver), (std::vector<Bytes>{{}, Pattern(10, 50)}));
}

// The header alone decides about a negative length or one above the limit. The limit also holds
// for header and body together, which is found out as the bytes arrive: an announced max - 4 makes
// 5 + max - 4 = max + 1 bytes and fails, while max - 5 fills the buffer exactly.
TEST(FrameAssembly, AnnouncedLengthsAreCheckedBeforeTheBodyIsTaken) {
    struct Case {
        int32_t length;
        size_t bodyBytesSent;
        int32_t error;
    };
    const int32_t max = LFPacket::s_MaxBuffSize;
    const Case cases[] = {
        {max + 1, 0, CSInPacket::PacketErr_Overflow},
        {max + 1, 4096, CSInPacket::PacketErr_Overflow},  // body bytes in the same read change nothing
        {INT_MAX, 64, CSInPacket::PacketErr_Overflow},
        {-1, 0, CSInPacket::PacketErr_Invalid_DataLen},
        {INT_MIN, 16, CSInPacket::PacketErr_Invalid_DataLen},
        {max, static_cast<size_t>(max), CSInPacket::PacketErr_RawOverflow},
        {max - 4, static_cast<size_t>(max - 4), CSInPacket::PacketErr_RawOverflow},
        {max - 4, static_cast<size_t>(max - 6), 0},  // fits until the last bytes come
        {max - 5, static_cast<size_t>(max - 5), 0},  // the largest frame
    };
    for (const Case& c : cases) {
        FrameReceiver receiver(PacketCipher::Default());
        receiver.Reset(kSeed);
        Bytes read = Header(c.length);
        // The filler is not enciphered, since these cases look at lengths and error codes and
        // never at the body.
        read.resize(read.size() + c.bodyBytesSent, 0x5A);
        EXPECT_EQ(Feed(receiver, read), c.error) << "length " << c.length << " with " << c.bodyBytesSent;
        // Also after an overflow the assembler must not have stored more than the limit.
        EXPECT_LE(receiver.Assembler().RawLen(), max);
    }
}

// What a receiver makes of a stream: the frames (flag, read position, lengths and
// bytes) and the error with its description.
struct Outcome {
    std::vector<Bytes> raws;
    // State, read offset, data length and flag of a frame, in the order in which Take stores them.
    std::vector<std::array<int32_t, 4>> states;
    int32_t error = 0;
    std::string described;
    bool operator==(const Outcome&) const = default;
};

// A taker's batch goes back to its receiver with the next take, as the pump's does, so
// that later frames land in the buffers of earlier ones.
struct Taker {
    std::vector<CSInPacket> batch;
    // Frames at the front of `batch` that belong to the latest take. Loops must stop here rather
    // than at the batch's size, and the next TakeAll needs this count back together with the
    // batch.
    size_t taken = 0;
};

// Callers pass Feed's result as `error`. An argument is evaluated before the body runs, so the
// frames of that read are already waiting when TakeAll is called.
Outcome Take(FrameReceiver& receiver, int32_t error, Taker& taker) {
    Outcome outcome;
    outcome.error = error;
    // Without an error the description stays empty, so two good outcomes compare equal.
    if (error) outcome.described = receiver.Describe(error);
    taker.taken = receiver.TakeAll(taker.batch, taker.taken);
    for (size_t i = 0; i < taker.taken; ++i) {
        const CSInPacket& frame = taker.batch[i];
        outcome.raws.emplace_back(frame.Raw().begin(), frame.Raw().end());
        outcome.states.push_back({frame.GetState(), frame.Offset(), frame.GetDataLen(), frame.Flag()});
    }
    return outcome;
}

// For a receiver that is taken from once: the fresh Taker has no earlier batch to give back.
Outcome Take(FrameReceiver& receiver, int32_t error) {
    Taker once;
    return Take(receiver, error, once);
}

// Whole frames in one read are taken in one step; byte by byte they go through the
// assembler. Both give the same frames and fail the same way, also when the frames
// land in buffers that earlier, longer frames left behind.
TEST(FrameAssembly, WholeReadsAndByteReadsGiveTheSameFramesAndErrors) {
    const int32_t max = LFPacket::s_MaxBuffSize;
    struct Case {
        const char* name;
        Bytes tail;  // after the good frames
    };
    // max - 4 passes the check of the announced length, but with its header the frame is one byte
    // over the limit, so it fails while the body is being taken.
    Bytes crossing = Header(max - 4);
    crossing.resize(crossing.size() + static_cast<size_t>(max - 4), 0x33);
    Bytes flagged = Header(2);
    // The first header byte is the flag; a nonzero one must come through in the frame's state and
    // not stop it from completing.
    flagged[0] = 0x7E;
    flagged.insert(flagged.end(), {9, 8});
    const Case cases[] = {
        {"good frames only", {}},
        {"a flagged frame", flagged},
        {"a negative length", Header(-7)},
        {"an oversized announcement", Header(max + 1)},
        {"a frame that passes the limit", crossing},
        {"a header cut short", Bytes{0, 0, 0}},
    };
    Stream stream;
    // A body of 1455 bytes fills one 1460-byte piece together with its header, and 1456 spills a
    // byte into a second piece.
    for (size_t size : {0, 3, 4, 64, 1455, 1456, 3000}) stream.Frame(Pattern(size, static_cast<uint8_t>(size)));
    FrameReceiver reused(PacketCipher::Default());
    reused.Reset(kSeed);
    Taker reusedTaker;
    Stream longer;
    for (int i = 0; i < 3; ++i) longer.Frame(Pattern(2000, 1));
    ASSERT_EQ(Feed(reused, longer.bytes), 0);
    // These 2005-byte frames stay in reusedTaker, whose batch is given back at its next take, so
    // that later cases meet buffers with old, longer contents.
    Take(reused, 0, reusedTaker);
    for (const Case& c : cases) {
        const Bytes read = Concat(stream.bytes, c.tail);
        FrameReceiver whole(PacketCipher::Default());
        whole.Reset(kSeed);
        const Outcome inOne = Take(whole, Feed(whole, read));
        FrameReceiver bytewise(PacketCipher::Default());
        bytewise.Reset(kSeed);
        int32_t error = 0;
        // Stops at the first error, because another Feed would overwrite the code that is compared
        // below.
        for (size_t i = 0; i < read.size() && error == 0; ++i) error = Feed(bytewise, Bytes{read[i]});
        EXPECT_EQ(Take(bytewise, error), inOne) << c.name;
        // The same stream starts over from kSeed, so the key has to go back to it, and what the
        // previous case's tail left half read must not run into this read.
        reused.Reset(kSeed);
        EXPECT_EQ(Take(reused, Feed(reused, read), reusedTaker), inOne) << c.name;
        // The seven good frames are delivered even when the tail fails; of the tails, the flagged
        // one alone adds a complete frame.
        EXPECT_EQ(inOne.raws.size(), stream.ends.size() + (c.tail == flagged ? 1 : 0)) << c.name;
    }
}

TEST(FrameAssembly, AssemblerRefusesBadCalls) {
    const Bytes read = Header(0);
    CSInPacket packet;
    // A start of 5 in a five-byte read leaves nothing to take, which is refused instead of being
    // treated as an empty read.
    EXPECT_EQ(packet.AppendBuffer(read, 5, 5).error, CSInPacket::PacketErr_Invalid_Start);
    EXPECT_EQ(packet.AppendBuffer(read, 6, 0).error, CSInPacket::PacketErr_Invalid_Start);  // more than the buffer
    ASSERT_EQ(packet.AppendBuffer(read, 5, 0).error, 0);
    // A header announcing zero bytes completes the packet by itself. From then on it takes nothing
    // more until Clear puts it back to waiting for a header.
    ASSERT_EQ(packet.GetState(), CSInPacket::RS_COMPLETED);
    EXPECT_EQ(packet.AppendBuffer(read, 5, 0).error, CSInPacket::PacketErr_Invalid_State);
    packet.Clear();
    EXPECT_EQ(packet.GetState(), CSInPacket::RS_HEADER);
    EXPECT_EQ(packet.RawLen(), 0);
}

TEST(FrameAssembly, ReadingPastTheEndGivesZeroAndTheEnd) {
    Stream stream;
    stream.Frame({0, 0, 0, 42, 7, 8});
    FrameReceiver receiver(PacketCipher::Default());
    receiver.Reset(kSeed);
    ASSERT_EQ(Feed(receiver, stream.bytes), 0);
    std::optional<CSInPacket> frame = receiver.TakeOldest();
    ASSERT_TRUE(frame);
    // Integers are read with the highest byte first: 0, 0, 0, 42 is 42.
    EXPECT_EQ(frame->DecodeINT(), 42);
    EXPECT_EQ(frame->DecodeINT(), 0);  // two bytes left
    // The failed read moved the position to the end instead of leaving it before the 7, so the
    // reads below find nothing either.
    EXPECT_TRUE(frame->isEnd());
    EXPECT_TRUE(frame->DecodeToStream().empty());
    EXPECT_EQ(frame->DecodeBYTE(), 0);
    // Offsets count from the start of the raw frame, header included: 5 + 4 = 9 is the byte after
    // the integer.
    frame->SetOffset(LFPacket::s_uHeaderLen + 4);
    EXPECT_EQ(frame->DecodeBYTE(), 7);
    // Returns the remaining 8 and consumes it, which is why the next byte reads as 0.
    EXPECT_EQ(frame->DecodeToStream().size(), 1u);
    EXPECT_EQ(frame->DecodeBYTE(), 0);
}

}  // namespace
}  // namespace game
