#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "network/IInPacket.h"
#include "network/LFPacket.h"
#include "network/PacketCipher.h"

namespace game {

// A received frame: first the assembler that collects header and body from the
// reads, then, once complete and deciphered, the packet the stubs read.
class CSInPacket : public LFPacket, public IInPacket {
public:
    enum InPacketState : int32_t {
        RS_HEADER = 0,
        RS_DATA = 1,
        RS_COMPLETED = 2,
    };

    static constexpr int32_t PacketErr_RawOverflow = 20000;
    static constexpr int32_t PacketErr_Invalid_Start = 20001;
    static constexpr int32_t PacketErr_Invalid_HeaderLen = 20002;
    static constexpr int32_t PacketErr_Invalid_State = 20003;
    static constexpr int32_t PacketErr_Invalid_DataLen = 20004;
    static constexpr int32_t PacketErr_Empty_Packet = 20005;
    static constexpr int32_t PacketErr_Overflow = 20006;
    static constexpr int32_t PacketErr_Num_Start = 20000;
    static constexpr int32_t PacketErr_Num_End = 20006;

    static constexpr size_t s_nInitialBuffSize = 128;

    // What one AppendBuffer call took from the read, and the error it met (0 if none).
    struct AppendResult {
        int32_t consumed = 0;
        int32_t error = 0;
    };

    CSInPacket();

    // The byte at the read position; advances one. 0 at the end of the frame.
    uint8_t DecodeBYTE();
    int32_t DecodeINT() override;
    std::span<const uint8_t> DecodeToStream() override;
    // Ignored unless the new offset lies inside the assembled bytes.
    void SetOffset(int32_t offset);
    bool isEnd() const { return m_uOffset >= m_uRawLen; }

    InPacketState GetState() const { return m_eState; }
    int32_t Offset() const { return m_uOffset; }
    int32_t GetDataLen() const { return m_uDataLen; }
    int32_t RawLen() const { return m_uRawLen; }
    uint8_t Flag() const { return m_flag; }
    // The assembled bytes, header included.
    std::span<const uint8_t> Raw() const { return {mRecvBuff.data(), static_cast<size_t>(m_uRawLen)}; }
    size_t BufferCapacity() const { return mRecvBuff.capacity(); }

    // Back to an empty header, in a buffer of at least 128 bytes.
    void Clear();
    // Exchanges everything, buffers included, with `other`.
    void Swap(CSInPacket& other) noexcept {
        std::swap(m_eState, other.m_eState);
        std::swap(m_uOffset, other.m_uOffset);
        std::swap(m_uRawLen, other.m_uRawLen);
        std::swap(m_uDataLen, other.m_uDataLen);
        std::swap(m_flag, other.m_flag);
        mRecvBuff.swap(other.mRecvBuff);
    }
    // Takes the bytes of buffer[start, received) that belong to this frame: the rest
    // of the header, then the rest of the body. An announced length is checked when
    // the header completes: a negative one is an error, and a body longer than
    // s_MaxBuffSize stops the call before any body byte is taken, for the caller to
    // report; a zero-length body completes at once.
    AppendResult AppendBuffer(std::span<const uint8_t> buffer, int32_t received, int32_t start);
    // An empty assembler takes the whole frame `read` starts with in one step, as
    // AppendBuffer would from one read, when its header announces a length that fits
    // and its body is all there. Returns the bytes taken; 0 (nothing taken) otherwise.
    int32_t AppendWholeFrame(std::span<const uint8_t> read);
    // Steps `sequence` and deciphers the body in place with the new key.
    void Decrypt(int32_t& sequence, const PacketCipher& cipher);

private:
    // Doubles the buffer until `needed` bytes fit.
    void MakeRoom(size_t needed);
    int32_t RawAppendBuffer(std::span<const uint8_t> bytes);
    void CompleteHeader();

    InPacketState m_eState = RS_HEADER;
    int32_t m_uOffset = 0;
    int32_t m_uRawLen = 0;
    int32_t m_uDataLen = 0;
    uint8_t m_flag = 0;
    std::vector<uint8_t> mRecvBuff;
};

}  // namespace game
