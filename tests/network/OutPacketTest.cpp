/*
 * Checks how an outgoing body becomes a frame: a clear five-byte header, then the body enciphered
 * under the next key, cut into pieces of at most 1460 bytes. Packets are filled with the Encode
 * calls and then cut, which steps the caller's sequence on. CutFrame does the same from two
 * separate spans, so its result is compared with that of a packet holding both.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "network/CSOutPacket.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Message(size_t size) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{7});
    return bytes;
}

// `sequence` goes in as the previous key and comes out as the one this frame used. With no spare
// buffers to draw on, the pieces are new.
std::deque<SendPiece> Cut(const CSOutPacket& packet, int32_t& sequence) {
    std::deque<SendPiece> pieces;
    std::vector<SendPiece> spare;
    packet.MakeBufferList(pieces, spare, sequence, PacketCipher::Default());
    return pieces;
}

CSOutPacket Packet(int32_t command, const Bytes& message) {
    CSOutPacket packet;
    packet.EncodeINT(command);
    packet.EncodeBuffer(message);
    return packet;
}

// A frame is 5 header bytes, 4 command bytes and the message. 1451 makes exactly 1460; 1452 leaves
// one byte for a second piece; 2000 makes 2009 = 1460 + 549. The last case makes 2920, two full
// pieces with no empty one after them.
TEST(OutPacket, FramesAreCutIntoPiecesOfAtMost1460Bytes) {
    struct Case {
        size_t message;
        std::vector<size_t> pieces;
    };
    const Case cases[] = {
        {0, {9}}, {1451, {1460}}, {1452, {1460, 1}}, {2000, {1460, 549}}, {1455 + 1460 - 4, {1460, 1460}},
    };
    for (const Case& c : cases) {
        int32_t sequence = 0;
        const std::deque<SendPiece> pieces = Cut(Packet(1, Message(c.message)), sequence);
        std::vector<size_t> sizes;
        for (const SendPiece& piece : pieces) sizes.push_back(piece.size());
        EXPECT_EQ(sizes, c.pieces) << c.message << "-byte message";
    }
}

// An immediate send cuts its frame from the command id and the caller's bytes; the
// pieces must be those of a packet holding both, wherever the parts meet a piece end.
TEST(OutPacket, AFrameCutFromTwoPartsMatchesThePacketOfBoth) {
    // With the header in front, a head of 1455 ends exactly at the first piece's end and one of
    // 1456 a byte past it. The other pairs leave one or both parts empty or let the tail cross
    // piece ends.
    const std::pair<size_t, size_t> parts[] = {{4, 0}, {4, 1451}, {4, 1452}, {4, 1455 + 1460 - 4}, {4, 5000}, {0, 10},
                                               {0, 0}, {3000, 0}, {1455, 1}, {1456, 1460}};
    for (const auto& [headSize, tailSize] : parts) {
        const Bytes bytes = Message(headSize + tailSize);
        CSOutPacket packet;
        packet.EncodeBuffer(bytes);
        int32_t packetSequence = 9;
        const std::deque<SendPiece> expected = Cut(packet, packetSequence);
        std::deque<SendPiece> pieces;
        std::vector<SendPiece> spare;
        int32_t sequence = 9;
        CSOutPacket::CutFrame(std::span(bytes).first(headSize), std::span(bytes).subspan(headSize), pieces, spare,
                              sequence, PacketCipher::Default());
        EXPECT_EQ(pieces, expected) << headSize << " + " << tailSize;
        // Both ways must leave the same key behind, or frames sent after an immediate send could
        // not be deciphered.
        EXPECT_EQ(sequence, packetSequence);
    }
}

TEST(OutPacket, ThePiecesCarryAClearHeaderAndABodyUnderOneKey) {
    const Bytes message = Message(2000);
    int32_t sequence = 77;
    const std::deque<SendPiece> pieces = Cut(Packet(100123, message), sequence);
    // The frame is enciphered under the successor of the given sequence, not under the sequence
    // itself.
    const int32_t key = PacketCipher::Default().NextEncKey(77);
    EXPECT_EQ(sequence, key);

    Bytes wire;
    for (const SendPiece& piece : pieces) wire.insert(wire.end(), piece.begin(), piece.end());
    EXPECT_EQ(wire[0], 0);
    EXPECT_EQ(LFPacket::DecodeINT(wire, 1), 2004);
    // One Decrypt over the joined pieces gives the body back, so the key does not change at a
    // piece border. 2004 is the command's 4 bytes plus the message's 2000.
    PacketCipher::Default().Decrypt(wire, LFPacket::s_uHeaderLen, 2004, key);
    EXPECT_EQ(LFPacket::DecodeINT(wire, 5), 100123);
    EXPECT_EQ(Bytes(wire.begin() + 9, wire.end()), message);
}

TEST(OutPacket, EachFrameTakesTheNextKey) {
    const CSOutPacket packet = Packet(5, Message(64));
    int32_t sequence = 1;
    const std::deque<SendPiece> first = Cut(packet, sequence);
    const std::deque<SendPiece> second = Cut(packet, sequence);
    EXPECT_NE(first, second);
    // Two frames from 1 take two key steps, although the packet is the same.
    EXPECT_EQ(sequence, PacketCipher::Default().NextEncKey(PacketCipher::Default().NextEncKey(1)));
}

TEST(OutPacket, AReusedPacketHoldsOnlyItsNewBody) {
    CSOutPacket packet = Packet(1, Message(3000));
    packet.Reset();
    packet.EncodeINT(2);
    packet.EncodeBuffer(Message(3));
    EXPECT_EQ(packet.BodyLength(), 7u);
    EXPECT_EQ(Bytes(packet.Body().begin(), packet.Body().end()), (Bytes{0, 0, 0, 2, 7, 8, 9}));
}

TEST(OutPacket, SpareBuffersAreUsedFirst) {
    std::deque<SendPiece> pieces;
    // A spare of 4096 bytes is larger than needed and is shrunk to 5 + 4 + 10 = 19. The unchanged
    // data address shows that it was reused without a new allocation.
    std::vector<SendPiece> spare(1, SendPiece(4096));
    const uint8_t* reused = spare.front().data();
    int32_t sequence = 0;
    Packet(1, Message(10)).MakeBufferList(pieces, spare, sequence, PacketCipher::Default());
    EXPECT_TRUE(spare.empty());
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.front().data(), reused);
    EXPECT_EQ(pieces.front().size(), 19u);
}

}  // namespace
}  // namespace game
