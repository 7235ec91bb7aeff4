/*
 * Assembles received frames from reads of any size, then hands out their contents in order.
 * AppendBuffer moves a frame from header to data to completed, carrying partial bytes over between
 * calls, while AppendWholeFrame jumps straight to completed when one read holds everything.
 * Decrypt belongs after completion and before the Decode methods, which share one read position
 * that starts just past the header. Clear must run before a used frame can assemble another.
 */
#include "network/CSInPacket.h"

#include <algorithm>
#include <cstring>
#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include "network/NetLog.h"

namespace game {

CSInPacket::CSInPacket() : mRecvBuff(s_nInitialBuffSize) {}

void CSInPacket::Clear() {
    HOTFIX_HOOK(methods::CSInPacket::Clear, void, this);
    m_eState = RS_HEADER;
    m_uOffset = 0;
    m_uRawLen = 0;
    m_uDataLen = 0;
    m_flag = 0;
    // Bytes past the raw length are never read: a reused buffer keeps them.
    if (mRecvBuff.size() < s_nInitialBuffSize) mRecvBuff.resize(s_nInitialBuffSize);
}

uint8_t CSInPacket::DecodeBYTE() {
    HOTFIX_HOOK(methods::CSInPacket::DecodeBYTE, uint8_t, this);
    if (m_uOffset >= m_uRawLen) {
        netlog::Error("CSInPacket.DecodeBYTE: no byte left in the frame");
        return 0;
    }
    return mRecvBuff[static_cast<size_t>(m_uOffset++)];
}

int32_t CSInPacket::DecodeINT() {
    HOTFIX_HOOK(methods::CSInPacket::DecodeINT, int32_t, this);
    // With 3 bytes left the position jumps to the end, so isEnd turns true and a loop reading
    // until then still finishes.
    if (m_uRawLen - m_uOffset < 4) {
        netlog::Error("CSInPacket.DecodeINT: fewer than 4 bytes left in the frame");
        m_uOffset = m_uRawLen;
        return 0;
    }
    const int32_t value = LFPacket::DecodeINT(mRecvBuff.data() + m_uOffset);
    m_uOffset += 4;
    return value;
}

// Returns a view into the frame's own buffer, not a copy, so it must not be used once that buffer
// is refilled or regrown. A second call yields an empty span.
std::span<const uint8_t> CSInPacket::DecodeToStream() {
    const int32_t from = std::min(m_uOffset, m_uRawLen);
    m_uOffset = m_uRawLen;
    return Raw().subspan(static_cast<size_t>(from));
}

void CSInPacket::SetOffset(int32_t offset) {
    HOTFIX_HOOK(methods::CSInPacket::SetOffset, void, this, offset);
    // The end itself is refused: with 8 raw bytes, 0 to 7 are accepted and 8 leaves the position
    // alone.
    if (offset >= 0 && offset < m_uRawLen) m_uOffset = offset;
}

void CSInPacket::MakeRoom(size_t needed) {
    HOTFIX_HOOK(methods::CSInPacket::MakeRoom, void, this, needed);
    if (mRecvBuff.size() >= needed) return;
    // Doubling needs a non-zero start, which the constructor and Clear provide. From 128, a need
    // of 300 gives 512.
    size_t size = mRecvBuff.size();
    while (size < needed) size *= 2;
    mRecvBuff.resize(size);
}

int32_t CSInPacket::RawAppendBuffer(std::span<const uint8_t> bytes) {
    HOTFIX_HOOK(methods::CSInPacket::RawAppendBuffer, int32_t, this, hotfix::Opaque(&bytes));
    // The limit covers header and body together, and nothing is stored when it would be passed.
    if (bytes.size() > static_cast<size_t>(s_MaxBuffSize - m_uRawLen)) return PacketErr_RawOverflow;
    MakeRoom(static_cast<size_t>(m_uRawLen) + bytes.size());
    if (!bytes.empty()) std::memcpy(mRecvBuff.data() + m_uRawLen, bytes.data(), bytes.size());
    m_uRawLen += static_cast<int32_t>(bytes.size());
    return 0;
}

void CSInPacket::CompleteHeader() {
    HOTFIX_HOOK(methods::CSInPacket::CompleteHeader, void, this);
    m_eState = RS_DATA;
    m_flag = mRecvBuff[0];
    // Byte 0 is the flag and bytes 1 to 4 hold the body length, which excludes the header.
    m_uDataLen = LFPacket::DecodeINT(Raw(), 1);
    m_uOffset = s_uHeaderLen;
}

// A read may hold several frames, so the caller goes on from start + consumed. With a 3-byte body
// and 10 bytes received, the first call takes 5 + 3 and leaves 2 for the next frame.
CSInPacket::AppendResult CSInPacket::AppendBuffer(std::span<const uint8_t> buffer, int32_t received, int32_t start) {
    if (received < 0 || static_cast<size_t>(received) > buffer.size() || start < 0 || start >= received) {
        return {0, PacketErr_Invalid_Start};
    }
    const std::span<const uint8_t> read = buffer.first(static_cast<size_t>(received));
    AppendResult result;
    if (m_eState == RS_HEADER) {
        if (m_uRawLen > s_uHeaderLen) return {0, PacketErr_Invalid_HeaderLen};
        const int32_t take = std::min(received - start, s_uHeaderLen - m_uRawLen);
        result.error = RawAppendBuffer(read.subspan(static_cast<size_t>(start), static_cast<size_t>(take)));
        if (result.error) return result;
        result.consumed = take;
        if (m_uRawLen < s_uHeaderLen) return result;
        CompleteHeader();
        if (m_uDataLen < 0) return {result.consumed, PacketErr_Invalid_DataLen};
        // The error is still 0 here, so the caller has to check GetDataLen to notice the oversized
        // body.
        if (m_uDataLen > s_MaxBuffSize) return result;
    }
    if (m_eState == RS_DATA) {
        if (m_uDataLen < 0 || m_uDataLen + s_uHeaderLen < m_uRawLen)
            return {result.consumed, PacketErr_Invalid_DataLen};
        if (m_uDataLen > s_MaxBuffSize) return {result.consumed, PacketErr_Overflow};
        const int32_t from = start + result.consumed;
        // May be 0 when the read ended with the header; the state then stays RS_DATA unless the
        // body is empty.
        const int32_t take = std::min(received - from, m_uDataLen + s_uHeaderLen - m_uRawLen);
        result.error = RawAppendBuffer(read.subspan(static_cast<size_t>(from), static_cast<size_t>(take)));
        if (result.error) return result;
        result.consumed += take;
        if (m_uRawLen == m_uDataLen + s_uHeaderLen) m_eState = RS_COMPLETED;
        return result;
    }
    // A completed frame takes no more bytes until it is cleared.
    return {result.consumed, PacketErr_Invalid_State};
}

int32_t CSInPacket::AppendWholeFrame(std::span<const uint8_t> read) {
    HOTFIX_HOOK(methods::CSInPacket::AppendWholeFrame, int32_t, this, hotfix::Opaque(&read));
    if (m_eState != RS_HEADER || m_uRawLen != 0 || read.size() < static_cast<size_t>(s_uHeaderLen)) return 0;
    const int32_t length = LFPacket::DecodeINT(read, 1);
    // The header counts towards the limit here, so a frame RawAppendBuffer would reject falls back
    // to AppendBuffer, which reports the error.
    if (length < 0 || length > s_MaxBuffSize - s_uHeaderLen ||
        read.size() - s_uHeaderLen < static_cast<size_t>(length)) {
        return 0;
    }
    // What RawAppendBuffer and CompleteHeader would do, with the length decoded once.
    const auto raw = static_cast<size_t>(s_uHeaderLen + length);
    MakeRoom(raw);
    std::memcpy(mRecvBuff.data(), read.data(), raw);
    m_uRawLen = static_cast<int32_t>(raw);
    m_flag = read[0];
    m_uDataLen = length;
    m_uOffset = s_uHeaderLen;
    m_eState = RS_COMPLETED;
    return m_uRawLen;
}

void CSInPacket::Decrypt(int32_t& sequence, const PacketCipher& cipher) {
    HOTFIX_HOOK(methods::CSInPacket::Decrypt, void, this, hotfix::Opaque(&sequence), &cipher);
    // The caller's sequence advances once per frame, so frames must be deciphered exactly once and
    // in arrival order, or later keys no longer match.
    sequence = cipher.NextEncKey(sequence);
    cipher.Decrypt(std::span<uint8_t>(mRecvBuff.data(), static_cast<size_t>(m_uRawLen)), s_uHeaderLen, m_uDataLen,
                   sequence);
}

}  // namespace game
