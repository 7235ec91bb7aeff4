/*
 * Enciphers and deciphers frame bodies byte by byte with two lookup tables and the low byte of a
 * key. The constructor checks the settings, then fills a scramble table and its inverse, which
 * Encrypt and Decrypt use. NextEncKey steps the key, and the object keeps no current key, so the
 * caller must carry it from frame to frame.
 */
#include "network/PacketCipher.h"

#include <algorithm>
#include <bitset>

#include <fmt/format.h>

#include "network/NetLog.h"

namespace game {

namespace {
// Bytes from `start` to the end of an array of `size` bytes.
int32_t BytesFrom(size_t size, int32_t start) {
    // For an array of 10 bytes, start 8 gives 2, while start 10 or -1 gives 0.
    return start < 0 || static_cast<size_t>(start) >= size ? 0 : static_cast<int32_t>(size - start);
}
}  // namespace

// With masks 0x0F and 0xF0 and both shifts 4, 0x12 gives 0x20 | 0x01 = 0x21. Bits shifted above
// the eighth are cut off by the cast.
uint8_t PacketCipher::Scramble(const PacketCipherSettings& s, uint8_t b) {
    const unsigned up = static_cast<unsigned>(b & s.bitMask1) << s.bitShift1;
    const unsigned down = static_cast<unsigned>(b & s.bitMask2) >> s.bitShift2;
    return static_cast<uint8_t>(up | down);
}

bool PacketCipher::IsPermutation(const PacketCipherSettings& s) {
    // Checked first because shifting by a negative count is undefined.
    if (s.bitShift1 < 0 || s.bitShift1 > 7 || s.bitShift2 < 0 || s.bitShift2 > 7) return false;
    // A bijection of the byte values built from masked shifts moves every bit to its own place.
    std::bitset<256> seen;
    // 256 inputs can fill all 256 places only if no two share a result, which is what makes
    // Decrypt possible.
    for (int b = 0; b < 256; ++b) seen.set(Scramble(s, static_cast<uint8_t>(b)));
    return seen.all();
}

PacketCipher::PacketCipher(const PacketCipherSettings& settings) : m_Settings(settings) {
    if (!IsPermutation(settings)) {
        netlog::Error(
            fmt::format("packet cipher: masks {0:#04x}/{1:#04x} with shifts {2}/{3} do not permute the bits; "
                        "using the default cipher",
                        settings.bitMask1, settings.bitMask2, settings.bitShift1, settings.bitShift2));
        m_Settings = PacketCipherSettings{};
    }
    // Both tables are filled in one pass; the permutation check ensures that no entry of the
    // inverse is left unset.
    for (int b = 0; b < 256; ++b) {
        const uint8_t c = Scramble(m_Settings, static_cast<uint8_t>(b));
        m_Scramble[b] = c;
        m_Unscramble[c] = static_cast<uint8_t>(b);
    }
}

const PacketCipher& PacketCipher::Default() {
    static const PacketCipher cipher;
    return cipher;
}

// Computed unsigned so that overflow wraps instead of being undefined. With multiplier 2 and
// addend 1, seed 0x7FFFFFFF gives 0xFFFFFFFF, which is -1.
int32_t PacketCipher::NextEncKey(int32_t seed) const {
    return static_cast<int32_t>(static_cast<uint32_t>(seed) * static_cast<uint32_t>(m_Settings.multiplier) +
                                static_cast<uint32_t>(m_Settings.addend));
}

int32_t PacketCipher::Encrypt(std::span<uint8_t> dst, int32_t dstStart, std::span<const uint8_t> src, int32_t srcStart,
                              int32_t length, int32_t key) const {
    // The smallest limit wins and a negative length becomes 0. With length 5, 2 bytes left in dst
    // and 9 in src, 2 bytes are written.
    const int32_t n = std::max(0, std::min({length, BytesFrom(dst.size(), dstStart), BytesFrom(src.size(), srcStart)}));
    const auto k = static_cast<uint8_t>(key);
    for (int32_t i = 0; i < n; ++i) dst[dstStart + i] = m_Scramble[src[srcStart + i]] ^ k;
    return n;
}

void PacketCipher::Decrypt(std::span<uint8_t> bytes, int32_t start, int32_t length, int32_t key) const {
    const int32_t n = std::max(0, std::min(length, BytesFrom(bytes.size(), start)));
    const auto k = static_cast<uint8_t>(key);
    // Undoes Encrypt in reverse order: XOR first, then the inverse table. If 0x12 scrambles to
    // 0x21, key 0x1FF sends 0xDE; 0xDE ^ 0xFF is 0x21, which maps back to 0x12.
    for (int32_t i = 0; i < n; ++i) bytes[start + i] = m_Unscramble[bytes[start + i] ^ k];
}

}  // namespace game
