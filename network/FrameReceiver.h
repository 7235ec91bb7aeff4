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
    // Takes back the buffers of `batch`, whose first `taken` slots hold frames handed
    // over by the TakeAll before (delivered, or dropped), then hands over every frame
    // still to be taken in one step: they are batch[0, the count returned), oldest
    // first; the slots after them hold spare buffers.
    size_t TakeAll(std::vector<CSInPacket>& batch, size_t taken);
    size_t Pending() const { return m_Count - m_First; }
    const CSInPacket& Assembler() const { return mRecvPacketBuff; }
    int32_t Sequence() const { return m_uSeqRcv; }

private:
    // Buffers kept for later frames: as many as a burst of small frames needs on either
    // side of a take (here and in the batch handed over), and only small ones, so that
    // what is kept stays below 512 KiB.
    static constexpr size_t kSpareFrames = 128;
    static constexpr size_t kSpareBufferBytes = 2048;

    // Queues the completed assembler and starts the next frame in a spare buffer.
    void Complete();
    // Makes `slots` spare ones within the bounds above; only the first `used` may hold
    // a larger buffer.
    static void Trim(std::vector<CSInPacket>& slots, size_t used);

    const PacketCipher& m_Cipher;
    int32_t m_uSeqRcv = 0;
    CSInPacket mRecvPacketBuff;
    // m_lInPacket[m_First, m_Count) are the frames to be taken, oldest first, and the
    // slots after them hold spare buffers: a completed frame changes places with the
    // next slot, so that frames and buffers move between the assembler, the list and a
    // batch without being moved out of their slots.
    std::vector<CSInPacket> m_lInPacket;
    size_t m_First = 0;
    size_t m_Count = 0;
};

}  // namespace game
