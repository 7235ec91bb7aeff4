#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "network/LFPacket.h"

namespace game {

// The constants both ends of a connection must share. They default to the
// LFPacket constants; the channel settings may replace them.
struct PacketCipherSettings {
    int32_t multiplier = LFPacket::keyMultiplier;
    int32_t addend = LFPacket::keyAddend;
    uint8_t bitMask1 = LFPacket::bitMask1;
    int32_t bitShift1 = LFPacket::bitShift1;
    uint8_t bitMask2 = LFPacket::bitMask2;
    int32_t bitShift2 = LFPacket::bitShift2;

    bool operator==(const PacketCipherSettings&) const = default;
};

// The per-frame cipher: a key sequence stepped once per frame and, for every body
// byte, c = S(b) XOR (key & 0xFF) with S a fixed permutation of the bit positions.
class PacketCipher {
public:
    // Settings whose masks and shifts do not permute the eight bits are refused
    // with an error line; the defaults are used instead.
    explicit PacketCipher(const PacketCipherSettings& settings = {});

    static const PacketCipher& Default();
    static bool IsPermutation(const PacketCipherSettings& settings);

    const PacketCipherSettings& Settings() const { return m_Settings; }

    // The stepped value of `seed`, which is also the key of the frame at hand.
    int32_t NextEncKey(int32_t seed) const;
    // Enciphers src[srcStart..] into dst[dstStart..]; stops after `length` bytes or
    // at the end of either array. Returns the bytes written. `src` may be `dst` at the
    // same start: the bytes are then enciphered in place.
    int32_t Encrypt(std::span<uint8_t> dst, int32_t dstStart, std::span<const uint8_t> src, int32_t srcStart,
                    int32_t length, int32_t key) const;
    // Deciphers bytes[start..] in place; stops after `length` bytes or at the end.
    void Decrypt(std::span<uint8_t> bytes, int32_t start, int32_t length, int32_t key) const;

private:
    static uint8_t Scramble(const PacketCipherSettings& settings, uint8_t b);

    PacketCipherSettings m_Settings;
    std::array<uint8_t, 256> m_Scramble{};
    std::array<uint8_t, 256> m_Unscramble{};
};

}  // namespace game
