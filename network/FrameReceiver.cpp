/*
 * Cuts a stream of reads into frames and queues them deciphered. Consume feeds the assembler,
 * which keeps a partial frame from one read to the next, and Complete moves a finished frame into
 * the list, from which TakeOldest and TakeAll hand it out. Two indexes mark the waiting frames,
 * and slots outside them serve as spare buffers, so a steady flow needs few allocations. The
 * receive sequence runs on from frame to frame, so frames must be completed in the order they
 * arrived.
 */
#include "network/FrameReceiver.h"

#include <algorithm>

#include <fmt/format.h>

#include "network/NetLog.h"
#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {
const char* StateName(CSInPacket::InPacketState state) {
    switch (state) {
        case CSInPacket::RS_HEADER: return "RS_HEADER";
        case CSInPacket::RS_DATA: return "RS_DATA";
        case CSInPacket::RS_COMPLETED: return "RS_COMPLETED";
    }
    return "?";
}
}  // namespace

void FrameReceiver::Reset(int32_t seed) {
    HOTFIX_HOOK(methods::FrameReceiver::Reset, void, this, seed);
    Discard();
    m_uSeqRcv = seed;
}

// Leaves the receive sequence as it is; Reset sets that separately. The whole list counts as used,
// because a dropped frame in a slot may have a large buffer.
void FrameReceiver::Discard() {
    HOTFIX_HOOK(methods::FrameReceiver::Discard, void, this);
    m_First = 0;
    m_Count = 0;
    Trim(m_lInPacket, m_lInPacket.size());
    mRecvPacketBuff.Clear();
}

int32_t FrameReceiver::Consume(std::span<const uint8_t> buffer, int32_t received) {
    HOTFIX_HOOK(methods::FrameReceiver::Consume, int32_t, this, hotfix::Opaque(&buffer), received);
    int32_t position = 0;
    while (position < received) {
        // Most reads hold whole frames: each is taken in one step.
        if (const int32_t whole = mRecvPacketBuff.AppendWholeFrame(
                buffer.first(static_cast<size_t>(received)).subspan(static_cast<size_t>(position)))) {
            position += whole;
            Complete();
            continue;
        }
        // Kept for the overflow log line, as the append may change the state.
        const CSInPacket::InPacketState prestate = mRecvPacketBuff.GetState();
        const CSInPacket::AppendResult appended = mRecvPacketBuff.AppendBuffer(buffer, received, position);
        if (appended.error) return appended.error;
        position += appended.consumed;
        // The limit itself is allowed: a length of 524288 passes and 524289 is an overflow.
        if (mRecvPacketBuff.GetDataLen() > LFPacket::s_MaxBuffSize) {
            netlog::Error(fmt::format("overflow transferred : {0} startIdx : {1} prestate : {2} uappend: {3}", received,
                                      position, StateName(prestate), appended.consumed));
            netlog::Error(fmt::format("overflow data len : {0}", mRecvPacketBuff.GetDataLen()));
            return CSInPacket::PacketErr_Overflow;
        }
        if (mRecvPacketBuff.GetState() == CSInPacket::RS_COMPLETED) Complete();
    }
    return 0;
}

void FrameReceiver::Complete() {
    HOTFIX_HOOK(methods::FrameReceiver::Complete, void, this);
    mRecvPacketBuff.Decrypt(m_uSeqRcv, m_Cipher);
    // With nothing left to take, filling restarts at slot 0, so the list does not grow behind
    // frames already taken.
    if (m_First == m_Count) m_First = m_Count = 0;
    if (m_Count == m_lInPacket.size()) m_lInPacket.emplace_back();
    // The swap gives the assembler the slot's spare buffer, whose old content the Clear below
    // drops.
    m_lInPacket[m_Count++].Swap(mRecvPacketBuff);
    mRecvPacketBuff.Clear();
}

void FrameReceiver::Trim(std::vector<CSInPacket>& slots, size_t used) {
    HOTFIX_HOOK(methods::FrameReceiver::Trim, void, hotfix::Opaque(&slots), used);
    if (slots.size() > kSpareFrames) slots.resize(kSpareFrames);
    // With 200 slots of which 150 were used, 128 remain and those 128 are checked; a 2048-byte
    // buffer stays and a larger one is replaced by an empty packet.
    for (size_t i = 0; i < std::min(used, slots.size()); ++i) {
        if (slots[i].BufferCapacity() > kSpareBufferBytes) slots[i] = CSInPacket();
    }
}

std::string FrameReceiver::Describe(int32_t code) const {
    HOTFIX_HOOK(methods::FrameReceiver::Describe, std::string, this, code);
    // The length comes from the frame still in the assembler, the one that failed.
    const int32_t length = mRecvPacketBuff.GetDataLen();
    switch (code) {
        case CSInPacket::PacketErr_RawOverflow:
            return fmt::format("oversized frame: {0} body bytes pass the limit of {1} bytes a frame", length,
                               LFPacket::s_MaxBuffSize);
        case CSInPacket::PacketErr_Invalid_Start: return "a read that starts outside the receive buffer";
        case CSInPacket::PacketErr_Invalid_HeaderLen: return "a frame header longer than 5 bytes";
        case CSInPacket::PacketErr_Invalid_State: return "more bytes for a frame that was complete";
        case CSInPacket::PacketErr_Invalid_DataLen:
            return fmt::format("negative length: a frame announces {0} body bytes", length);
        case CSInPacket::PacketErr_Overflow:
            return fmt::format("oversized frame: {0} body bytes announced, more than {1}", length,
                               LFPacket::s_MaxBuffSize);
    }
    return fmt::format("frame error {0}", code);
}

std::optional<CSInPacket> FrameReceiver::TakeOldest() {
    if (m_First == m_Count) return std::nullopt;
    // The slot left behind stays in the list, outside the waiting range.
    return std::optional<CSInPacket>(std::move(m_lInPacket[m_First++]));
}

size_t FrameReceiver::TakeAll(std::vector<CSInPacket>& batch, size_t taken) {
    HOTFIX_HOOK(methods::FrameReceiver::TakeAll, size_t, this, hotfix::Opaque(&batch), taken);
    const auto first = m_lInPacket.begin();
    // Brings the waiting frames to the front in their order. With m_First 2 and m_Count 5, slots 2
    // to 4 become 0 to 2, the two taken slots follow them, and 3 is returned.
    std::rotate(first, first + static_cast<std::ptrdiff_t>(m_First), first + static_cast<std::ptrdiff_t>(m_Count));
    const size_t count = m_Count - m_First;
    m_First = 0;
    m_Count = 0;
    // Trimmed before the swap, since this batch becomes the new list and its slots the spares for
    // the next frames.
    Trim(batch, taken);
    batch.swap(m_lInPacket);
    return count;
}

}  // namespace game
