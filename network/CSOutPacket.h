#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "network/LFPacket.h"
#include "network/PacketCipher.h"

namespace game {

// Bytes handed to the socket in one write: at most SOCKX_BUFFSIZE of a frame.
using SendPiece = std::vector<uint8_t>;

// An outgoing frame body (command id and message) before it is cut into pieces.
// The buffer only grows, so a pooled packet keeps its room.
class CSOutPacket : public LFPacket {
public:
    CSOutPacket();

    void Reset() { m_uOffset = 0; }
    void EncodeINT(int32_t value);
    void EncodeBuffer(std::span<const uint8_t> bytes);
    // Doubles the buffer until `more` bytes fit after the ones written.
    void EnlargeBuffer(size_t more);

    // Cuts the frame into enciphered pieces appended to `pieces`: the clear 5-byte
    // header and the body, enciphered with one key got by stepping `sequence` once.
    // Piece buffers are taken from `spare` while it holds any.
    void MakeBufferList(std::deque<SendPiece>& pieces, std::vector<SendPiece>& spare, int32_t& sequence,
                        const PacketCipher& cipher) const;
    // The same cut for a frame whose body is `head` followed by `tail`, bytes that
    // were never copied into a packet.
    static void CutFrame(std::span<const uint8_t> head, std::span<const uint8_t> tail, std::deque<SendPiece>& pieces,
                         std::vector<SendPiece>& spare, int32_t& sequence, const PacketCipher& cipher);

    uint32_t BodyLength() const { return m_uOffset; }
    std::span<const uint8_t> Body() const { return {m_sendBuf.data(), m_uOffset}; }

private:
    uint32_t m_uOffset = 0;
    std::vector<uint8_t> m_sendBuf;
};

}  // namespace game
