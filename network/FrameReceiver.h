#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "network/CSInPacket.h"
#include "network/PacketCipher.h"

namespace game {

// The receive side of a connection: runs each completed read through the
// assembler, deciphers every finished frame with the next receive key and keeps
// it for delivery, oldest first. The test servers receive through it too.
class FrameReceiver {
public:
    explicit FrameReceiver(const PacketCipher& cipher) : m_Cipher(cipher) {}

    // Empty assembler and list; the receive sequence starts from `seed`.
    void Reset(int32_t seed);
    void SetSequence(int32_t seed) { m_uSeqRcv = seed; }
    // A failed read drops what was assembled and not yet delivered.
    void Discard();

    // Consumes buffer[0, received). Returns 0, or the frame error that must close
    // the connection (the frames completed before it stay queued).
    int32_t Consume(std::span<const uint8_t> buffer, int32_t received);

    // What went wrong, for the close log, of a frame error Consume returned; call it
    // before Discard.
    std::string Describe(int32_t code) const;

    std::optional<CSInPacket> TakeOldest();
    // Takes back a frame that was delivered: a later frame reuses its buffer.
    void Recycle(CSInPacket&& frame);
    // Takes back every frame of `batch` (delivered, or dropped) as Recycle does, then
    // moves every frame still to be taken into it, oldest first, in one step.
    void TakeAll(std::vector<CSInPacket>& batch);
    size_t Pending() const { return m_lInPacket.size() - m_First; }
    const CSInPacket& Assembler() const { return mRecvPacketBuff; }
    int32_t Sequence() const { return m_uSeqRcv; }

private:
    // Frames delivered, kept for their buffers: as many as a burst of small frames
    // needs, and only small buffers, so what is kept stays below 256 KiB.
    static constexpr size_t kSpareFrames = 128;
    static constexpr size_t kSpareBufferBytes = 2048;

    // Queues the completed assembler and starts the next frame in a spare buffer.
    void Complete();

    const PacketCipher& m_Cipher;
    int32_t m_uSeqRcv = 0;
    CSInPacket mRecvPacketBuff;
    // Frames to be taken are m_lInPacket[m_First, end): TakeOldest steps past the
    // oldest, and TakeAll hands over the whole list by exchanging vectors.
    std::vector<CSInPacket> m_lInPacket;
    size_t m_First = 0;
    std::vector<CSInPacket> m_Spare;
};

}  // namespace game
