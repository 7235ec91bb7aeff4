/*
 * Collects an outgoing body in a growing buffer, then cuts it into enciphered pieces for the
 * socket. CutFrame does the cutting for both packets and bodies given as two spans. It advances
 * the caller's key sequence and appends to the caller's queue, so frames must be cut in the order
 * they are sent.
 */
#include "network/CSOutPacket.h"

#include <algorithm>
#include <cstring>
#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

CSOutPacket::CSOutPacket() : m_sendBuf(8) {}

void CSOutPacket::EnlargeBuffer(size_t more) {
    HOTFIX_HOOK(methods::CSOutPacket::EnlargeBuffer, void, this, more);
    // The offset never exceeds the size, so the subtraction cannot wrap. With 4 of 8 bytes used,
    // 10 more lead to 16.
    size_t size = m_sendBuf.size();
    while (size - m_uOffset < more) size *= 2;
    m_sendBuf.resize(size);
}

void CSOutPacket::EncodeINT(int32_t value) {
    HOTFIX_HOOK(methods::CSOutPacket::EncodeINT, void, this, value);
    EnlargeBuffer(4);
    LFPacket::EncodeINT(m_sendBuf, static_cast<int32_t>(m_uOffset), value);
    m_uOffset += 4;
}

// The source must not lie in this packet's own buffer, since growing may move it.
void CSOutPacket::EncodeBuffer(std::span<const uint8_t> bytes) {
    HOTFIX_HOOK(methods::CSOutPacket::EncodeBuffer, void, this, hotfix::Opaque(&bytes));
    if (bytes.empty()) return;
    EnlargeBuffer(bytes.size());
    std::memcpy(m_sendBuf.data() + m_uOffset, bytes.data(), bytes.size());
    m_uOffset += static_cast<uint32_t>(bytes.size());
}

void CSOutPacket::MakeBufferList(std::deque<SendPiece>& pieces, std::vector<SendPiece>& spare, int32_t& sequence,
                                 const PacketCipher& cipher) const {
    HOTFIX_HOOK(methods::CSOutPacket::MakeBufferList, void, this, hotfix::Opaque(&pieces), hotfix::Opaque(&spare),
                hotfix::Opaque(&sequence), &cipher);
    CutFrame(Body(), {}, pieces, spare, sequence, cipher);
}

void CSOutPacket::CutFrame(std::span<const uint8_t> head, std::span<const uint8_t> tail, std::deque<SendPiece>& pieces,
                           std::vector<SendPiece>& spare, int32_t& sequence, const PacketCipher& cipher) {
    HOTFIX_HOOK(methods::CSOutPacket::CutFrame, void, hotfix::Opaque(&head), hotfix::Opaque(&tail),
                hotfix::Opaque(&pieces), hotfix::Opaque(&spare), hotfix::Opaque(&sequence), &cipher);
    sequence = cipher.NextEncKey(sequence);
    const int32_t key = sequence;
    const size_t length = head.size() + tail.size();
    size_t cut = 0;
    bool first = true;
    // The first pass runs even for an empty body, which yields a piece of just the header.
    while (first || cut < length) {
        const size_t header = first ? s_uHeaderLen : 0;
        // Only the first piece gives up room to the header: a body of exactly SOCKX_BUFFSIZE bytes
        // makes two pieces, the second holding 5 bytes.
        const size_t take = std::min(length - cut, SOCKX_BUFFSIZE - header);
        SendPiece piece;
        if (!spare.empty()) {
            piece = std::move(spare.back());
            spare.pop_back();
        }
        // A reused buffer may keep old bytes, but the header and the copies below overwrite the
        // full size.
        piece.resize(header + take);
        if (first) {
            piece[0] = 0;
            // The length is that of the whole body, not of this piece.
            LFPacket::EncodeINT(piece, 1, static_cast<int32_t>(length));
        }
        // The piece's body bytes: what is left of `head`, then `tail`, copied in and
        // enciphered in place in one pass.
        const size_t fromHead = cut < head.size() ? std::min(take, head.size() - cut) : 0;
        if (fromHead > 0) std::memcpy(piece.data() + header, head.data() + cut, fromHead);
        // With a 4-byte head and cut at 20, fromHead is 0 and copying resumes at tail byte 16.
        if (take > fromHead)
            std::memcpy(piece.data() + header + fromHead, tail.data() + (cut + fromHead - head.size()),
                        take - fromHead);
        cipher.Encrypt(piece, static_cast<int32_t>(header), piece, static_cast<int32_t>(header),
                       static_cast<int32_t>(take), key);
        cut += take;
        first = false;
        pieces.push_back(std::move(piece));
    }
}

}  // namespace game
