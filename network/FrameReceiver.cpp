#include "network/FrameReceiver.h"

#include <fmt/format.h>

#include "network/NetLog.h"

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
    Discard();
    m_uSeqRcv = seed;
}

void FrameReceiver::Discard() {
    m_lInPacket.clear();
    m_First = 0;
    mRecvPacketBuff.Clear();
}

int32_t FrameReceiver::Consume(std::span<const uint8_t> buffer, int32_t received) {
    int32_t position = 0;
    while (position < received) {
        // Most reads hold whole frames: each is taken in one step.
        if (const int32_t whole = mRecvPacketBuff.AppendWholeFrame(buffer.first(static_cast<size_t>(received))
                                                                       .subspan(static_cast<size_t>(position)))) {
            position += whole;
            Complete();
            continue;
        }
        const CSInPacket::InPacketState prestate = mRecvPacketBuff.GetState();
        const CSInPacket::AppendResult appended = mRecvPacketBuff.AppendBuffer(buffer, received, position);
        if (appended.error) return appended.error;
        position += appended.consumed;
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
    mRecvPacketBuff.Decrypt(m_uSeqRcv, m_Cipher);
    m_lInPacket.push_back(std::move(mRecvPacketBuff));
    if (!m_Spare.empty()) {
        mRecvPacketBuff = std::move(m_Spare.back());
        m_Spare.pop_back();
    }
    mRecvPacketBuff.Clear();
}

void FrameReceiver::Recycle(CSInPacket&& frame) {
    if (m_Spare.size() < kSpareFrames && frame.BufferCapacity() <= kSpareBufferBytes) m_Spare.push_back(std::move(frame));
}

std::string FrameReceiver::Describe(int32_t code) const {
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
    if (m_First == m_lInPacket.size()) return std::nullopt;
    std::optional<CSInPacket> frame(std::move(m_lInPacket[m_First++]));
    if (m_First == m_lInPacket.size()) {
        m_lInPacket.clear();
        m_First = 0;
    }
    return frame;
}

void FrameReceiver::TakeAll(std::vector<CSInPacket>& batch) {
    for (CSInPacket& frame : batch) Recycle(std::move(frame));
    batch.clear();
    m_lInPacket.erase(m_lInPacket.begin(), m_lInPacket.begin() + static_cast<std::ptrdiff_t>(m_First));
    m_First = 0;
    batch.swap(m_lInPacket);
}

}  // namespace game
