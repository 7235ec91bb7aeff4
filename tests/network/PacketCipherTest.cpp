/*
 * Checks the byte cipher under the packets: enciphering and deciphering undo each other, work
 * within the bounds of their arrays and depend on the key's low byte alone. The settings hold the
 * key step's multiplier and increment and the masks and shifts of a bit scramble. A scramble that
 * would lose bits is replaced by the default, since it could not be undone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "network/PacketCipher.h"

namespace game {
namespace {

// Edge values come first, then 500 keys from a fixed unsigned recurrence, which wraps without
// undefined behaviour and gives the same keys in every run.
std::vector<int32_t> ManyKeys() {
    std::vector<int32_t> keys{0, 1, -1, 255, 256, INT_MAX, INT_MIN};
    uint32_t x = 12345;
    for (int i = 0; i < 500; ++i) keys.push_back(static_cast<int32_t>(x = x * 69069u + 1u));
    return keys;
}

std::vector<uint8_t> AllBytes() {
    std::vector<uint8_t> bytes(256);
    for (int b = 0; b < 256; ++b) bytes[b] = static_cast<uint8_t>(b);
    return bytes;
}

TEST(PacketCipher, DecipherUndoesEncipherForEveryByteAndKey) {
    // The scramble here swaps the two halves of a byte, so 0x12 becomes 0x21 before the key is
    // considered.
    const PacketCipherSettings nibbleSwap{7, 3, 0x0F, 4, 0xF0, 4};
    for (const PacketCipher& cipher : {PacketCipher(), PacketCipher(nibbleSwap)}) {
        const std::vector<uint8_t> plain = AllBytes();
        for (int32_t key : ManyKeys()) {
            std::vector<uint8_t> bytes(plain.size());
            ASSERT_EQ(cipher.Encrypt(bytes, 0, plain, 0, 256, key), 256);
            cipher.Decrypt(bytes, 0, 256, key);
            ASSERT_EQ(bytes, plain) << "key " << key;
        }
    }
}

TEST(PacketCipher, OnlyTheLowByteOfTheKeyCounts) {
    const PacketCipher& cipher = PacketCipher::Default();
    const std::vector<uint8_t> plain = AllBytes();
    for (int32_t key : ManyKeys()) {
        std::vector<uint8_t> low(256), high(256);
        cipher.Encrypt(low, 0, plain, 0, 256, key & 0xFF);
        cipher.Encrypt(high, 0, plain, 0, 256, key);
        ASSERT_EQ(low, high) << "key " << key;
    }
}

TEST(PacketCipher, ScrambleIsMoreThanTheKey) {
    // With the key 0 only the bit scramble acts; it must move bits.
    const std::vector<uint8_t> plain = AllBytes();
    std::vector<uint8_t> bytes(256);
    PacketCipher::Default().Encrypt(bytes, 0, plain, 0, 256, 0);
    EXPECT_NE(bytes, plain);
}

TEST(PacketCipher, EncryptAndDecryptStopAtTheShorterArray) {
    const PacketCipher& cipher = PacketCipher::Default();
    const std::vector<uint8_t> src{1, 2, 3, 4};
    std::vector<uint8_t> dst(3, 0xAA);
    EXPECT_EQ(cipher.Encrypt(dst, 1, src, 1, 100, 9), 2);  // room for two
    EXPECT_EQ(dst[0], 0xAA);
    // The two calls that follow have no source bytes left or a negative offset; they return 0 and
    // must leave `dst` as it is.
    EXPECT_EQ(cipher.Encrypt(dst, 0, src, 4, 2, 9), 0);  // nothing left in the source
    EXPECT_EQ(cipher.Encrypt(dst, -1, src, 0, 2, 9), 0);

    std::vector<uint8_t> bytes = dst;
    cipher.Decrypt(bytes, 1, 100, 9);
    EXPECT_EQ(bytes[0], 0xAA);
    // `dst` took the source bytes from offset 1, so 2 and 3 come back; the byte before the offset
    // stays untouched in both directions.
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 3);
}

TEST(PacketCipher, KeyStepWrapsIn32Bits) {
    const PacketCipher cipher(PacketCipherSettings{1103515245, 12345});
    for (int32_t seed : {0, 1, -1, INT_MAX, INT_MIN}) {
        // The expected value is computed in 64 bits and cut to the low 32. Seed -1 gives
        // -1103515245 + 12345 = -1103502900.
        const uint64_t wide = static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 1103515245u + 12345u;
        EXPECT_EQ(cipher.NextEncKey(seed), static_cast<int32_t>(static_cast<uint32_t>(wide))) << seed;
    }
}

TEST(PacketCipher, SettingsThatDoNotPermuteTheBitsFallBackToTheDefault) {
    const PacketCipherSettings refused[] = {
        {1, 1, 0x1F, 3, 0x1F, 5},  // masks overlap
        {1, 1, 0x0F, 4, 0xF0, 3},  // high nibble lands on the low one only partly
        {1, 1, 0x0F, 8, 0xF0, 4},  // shift out of range
    };
    for (const PacketCipherSettings& settings : refused) {
        // In the second case 0x0F << 4 is 0xF0 and 0xF0 >> 3 is 0x1E: both set bit 0x10 and none
        // sets bit 0x01, so different bytes would collide.
        EXPECT_FALSE(PacketCipher::IsPermutation(settings));
        EXPECT_EQ(PacketCipher(settings).Settings(), PacketCipherSettings{});
    }
    // 0x3F << 2 is 0xFC and 0xC0 >> 6 is 0x03, which together cover the eight bits once each.
    const PacketCipherSettings accepted{5, 7, 0x3F, 2, 0xC0, 6};
    EXPECT_EQ(PacketCipher(accepted).Settings(), accepted);
}

}  // namespace
}  // namespace game
