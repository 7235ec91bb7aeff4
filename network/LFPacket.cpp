/*
 * Converts int32 values to and from four big-endian bytes at an offset.
 */
#include "network/LFPacket.h"

namespace game {

int32_t LFPacket::DecodeINT(std::span<const uint8_t> bytes, int32_t start) {
    // The size test precedes the subtraction, which would wrap for fewer than four bytes; of 13
    // bytes, 9 is the last start accepted.
    if (start < 0 || bytes.size() < 4 || static_cast<size_t>(start) > bytes.size() - 4) return 0;
    const uint8_t* p = bytes.data() + start;
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
}

void LFPacket::EncodeINT(std::span<uint8_t> bytes, int32_t start, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    uint8_t* p = bytes.data() + start;
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

}  // namespace game
