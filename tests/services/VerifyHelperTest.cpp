#include "services/VerifyHelper.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using game::BM::VerifyHelper;

// The definition itself, one bit at a time, as the reference.
uint32_t BitwiseCrc32Mpeg2(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        crc ^= uint32_t(b) << 24;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

TEST(VerifyHelper, KnownValues) {
    EXPECT_EQ(VerifyHelper::GetCRC32("123456789"), 0x0376E6E7u);
    EXPECT_EQ(VerifyHelper::GetCRC32(""), 0xFFFFFFFFu);
    EXPECT_EQ(VerifyHelper::CRCTable()[1], 0x04C11DB7u);
}

// Values from an independent bit-at-a-time implementation, from one byte to
// several blocks of the braided loop.
TEST(VerifyHelper, KnownVectors) {
    std::string counting(256, '\0');
    for (size_t i = 0; i < counting.size(); ++i) counting[i] = char(i);
    std::string alphabet;
    for (int i = 0; i < 3; ++i) alphabet += "abcdefghijklmnopqrstuvwxyz";
    const struct {
        std::string bytes;
        uint32_t crc;
    } cases[] = {
        {"a", 0xE66C6494u},
        {std::string(1, '\0'), 0x4E08BFB4u},
        {"\xFF", 0xFFFFFF00u},
        {std::string(32, '\0'), 0x4A55AF67u},
        {std::string(33, '\xFF'), 0x3B524BE9u},
        {std::string(40, '\0'), 0x7243C868u},
        {std::string(41, '\xFF'), 0xACF0FE93u},
        {alphabet, 0xE4AF55BCu},
        {counting, 0x494A116Au},
    };
    for (const auto& c : cases) EXPECT_EQ(VerifyHelper::GetCRC32(c.bytes), c.crc) << c.bytes.size();
}

TEST(VerifyHelper, AgreesWithTheBitwiseDefinitionAtEveryLengthAndSplit) {
    std::mt19937 rng(7);
    for (size_t len : {1u,  7u,  8u,  9u,  15u, 16u, 17u, 31u, 32u, 33u,  39u,  40u,   41u,   47u,   63u,   64u,
                       65u, 79u, 80u, 81u, 87u, 88u, 95u, 96u, 97u, 119u, 120u, 1000u, 4095u, 4096u, 4099u, 100003u}) {
        std::vector<uint8_t> bytes(len);
        for (auto& b : bytes) b = uint8_t(rng());
        const uint32_t expected = BitwiseCrc32Mpeg2(bytes);
        EXPECT_EQ(VerifyHelper::GetCRC32(bytes), expected) << len;
        const size_t cut = len / 3;
        const uint32_t head = VerifyHelper::Update(VerifyHelper::Initial, std::span(bytes).first(cut));
        EXPECT_EQ(VerifyHelper::Update(head, std::span(bytes).subspan(cut)), expected) << len;
    }
}

// Every start offset within a word, at lengths too short for the braided loop,
// of one block and a few bytes, and of several blocks with a partial word.
TEST(VerifyHelper, AgreesWithTheBitwiseDefinitionAtUnalignedStarts) {
    std::mt19937 rng(11);
    std::vector<uint8_t> buffer(300);
    for (auto& b : buffer) b = uint8_t(rng());
    for (size_t offset = 0; offset < 8; ++offset) {
        for (size_t len : {3u, 40u, 83u, 241u}) {
            const std::span<const uint8_t> bytes = std::span(buffer).subspan(offset, len);
            EXPECT_EQ(VerifyHelper::GetCRC32(bytes), BitwiseCrc32Mpeg2({bytes.begin(), bytes.end()}))
                << offset << " " << len;
        }
    }
}

}  // namespace
