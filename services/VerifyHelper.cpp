#include "services/VerifyHelper.h"

#include <bit>
#include <cstring>

namespace game::BM {
namespace {

// tables[k][n] is the CRC register contribution of byte n followed by k zero
// bytes; slicing by eight consumes eight input bytes per step with eight
// independent look-ups.
using SliceTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr SliceTables MakeTables() {
    SliceTables t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n << 24;
        for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
        t[0][n] = c;
    }
    for (uint32_t n = 0; n < 256; ++n)
        for (int k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] << 8) ^ t[0][t[k - 1][n] >> 24];
    return t;
}

constexpr SliceTables kTables = MakeTables();

uint32_t LoadBigEndian32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
    return v;
}

}  // namespace

const std::array<uint32_t, 256>& VerifyHelper::CRCTable() { return kTables[0]; }

uint32_t VerifyHelper::Update(uint32_t crc, std::span<const uint8_t> bytes) {
    const uint8_t* p = bytes.data();
    size_t n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        const uint32_t hi = crc ^ LoadBigEndian32(p);
        const uint32_t lo = LoadBigEndian32(p + 4);
        crc = kTables[7][hi >> 24] ^ kTables[6][(hi >> 16) & 0xFF] ^ kTables[5][(hi >> 8) & 0xFF] ^
              kTables[4][hi & 0xFF] ^ kTables[3][lo >> 24] ^ kTables[2][(lo >> 16) & 0xFF] ^
              kTables[1][(lo >> 8) & 0xFF] ^ kTables[0][lo & 0xFF];
    }
    for (; n > 0; --n, ++p) crc = kTables[0][(crc >> 24) ^ *p] ^ (crc << 8);
    return crc;
}

uint32_t VerifyHelper::GetCRC32(std::span<const uint8_t> bytes) { return Update(Initial, bytes); }

uint32_t VerifyHelper::GetCRC32(std::string_view bytes) {
    return GetCRC32(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace game::BM
