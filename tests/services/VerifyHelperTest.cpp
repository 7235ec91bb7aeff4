#include "services/VerifyHelper.h"

#include <gtest/gtest.h>

#include <random>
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

TEST(VerifyHelper, AgreesWithTheBitwiseDefinitionAtEveryLengthAndSplit) {
    std::mt19937 rng(7);
    for (size_t len : {1u, 7u, 8u, 9u, 15u, 16u, 17u, 63u, 1000u, 4095u, 4096u, 4099u, 100003u}) {
        std::vector<uint8_t> bytes(len);
        for (auto& b : bytes) b = uint8_t(rng());
        const uint32_t expected = BitwiseCrc32Mpeg2(bytes);
        EXPECT_EQ(VerifyHelper::GetCRC32(bytes), expected) << len;
        const size_t cut = len / 3;
        const uint32_t head = VerifyHelper::Update(VerifyHelper::Initial, std::span(bytes).first(cut));
        EXPECT_EQ(VerifyHelper::Update(head, std::span(bytes).subspan(cut)), expected) << len;
    }
}

}  // namespace
