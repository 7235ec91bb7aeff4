#include "network/CSOutPacket.h"

#include <algorithm>
#include <cstring>

namespace game {

CSOutPacket::CSOutPacket() : m_sendBuf(8) {}

void CSOutPacket::EnlargeBuffer(size_t more) {
    size_t size = m_sendBuf.size();
    while (size - m_uOffset < more) size *= 2;
    m_sendBuf.resize(size);
}

void CSOutPacket::EncodeINT(int32_t value) {
    EnlargeBuffer(4);
    LFPacket::EncodeINT(m_sendBuf, static_cast<int32_t>(m_uOffset), value);
    m_uOffset += 4;
}

void CSOutPacket::EncodeBuffer(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    EnlargeBuffer(bytes.size());
    std::memcpy(m_sendBuf.data() + m_uOffset, bytes.data(), bytes.size());
    m_uOffset += static_cast<uint32_t>(bytes.size());
}

void CSOutPacket::MakeBufferList(std::deque<SendPiece>& pieces, std::vector<SendPiece>& spare, int32_t& sequence,
                                 const PacketCipher& cipher) const {
    sequence = cipher.NextEncKey(sequence);
    const int32_t key = sequence;
    const std::span<const uint8_t> body = Body();
    size_t sent = 0;
    bool first = true;
    while (first || sent < body.size()) {
        const size_t header = first ? s_uHeaderLen : 0;
        const size_t take = std::min(body.size() - sent, SOCKX_BUFFSIZE - header);
        SendPiece piece;
        if (!spare.empty()) {
            piece = std::move(spare.back());
            spare.pop_back();
        }
        piece.resize(header + take);
        if (first) {
            piece[0] = 0;
            LFPacket::EncodeINT(piece, 1, static_cast<int32_t>(m_uOffset));
        }
        cipher.Encrypt(piece, static_cast<int32_t>(header), body, static_cast<int32_t>(sent),
                       static_cast<int32_t>(take), key);
        sent += take;
        first = false;
        pieces.push_back(std::move(piece));
    }
}

}  // namespace game
