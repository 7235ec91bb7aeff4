#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace game {

// Base of the packet classes: the wire constants of a frame and the default
// cipher constants (a setting may replace the latter; see PacketCipher).
class LFPacket {
public:
    static constexpr int32_t s_uHeaderLen = 5;
    static constexpr int32_t s_MaxBuffSize = 524288;
    static constexpr int32_t SOCKX_BUFFSIZE = 1460;
    // Command id in front of every body.
    static constexpr int32_t s_nCommandLen = 4;

    // Bit scramble: the bits under bitMask1 move up by bitShift1, the bits under
    // bitMask2 move down by bitShift2 (a rotation left by three).
    static constexpr uint8_t bitMask1 = 0x1F;
    static constexpr int32_t bitShift1 = 3;
    static constexpr uint8_t bitMask2 = 0xE0;
    static constexpr int32_t bitShift2 = 5;
    // Key step new = old * keyMultiplier + keyAddend (mod 2^32): a full-period
    // linear congruential step.
    static constexpr int32_t keyMultiplier = 1664525;
    static constexpr int32_t keyAddend = 1013904223;

    // Big-endian int32 at `start`; 0 when the bytes do not hold four from there.
    static int32_t DecodeINT(std::span<const uint8_t> bytes, int32_t start) {
        if (start < 0 || bytes.size() < 4 || static_cast<size_t>(start) > bytes.size() - 4) return 0;
        return DecodeINT(bytes.data() + start);
    }
    // Big-endian int32 of the four bytes at `p`, which the caller has checked.
    static int32_t DecodeINT(const uint8_t* p) {
        return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
    }
    // Writes `value` big-endian at `start`; the caller guarantees the room.
    static void EncodeINT(std::span<uint8_t> bytes, int32_t start, int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        uint8_t* p = bytes.data() + start;
        p[0] = static_cast<uint8_t>(v >> 24);
        p[1] = static_cast<uint8_t>(v >> 16);
        p[2] = static_cast<uint8_t>(v >> 8);
        p[3] = static_cast<uint8_t>(v);
    }
};

}  // namespace game
