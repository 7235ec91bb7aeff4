#include "services/VerifyHelper.h"

#include <bit>
#include <cstring>

#include "platform/engine/web/WebRequest.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/UpdateMethodNumbers.h"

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

inline uint32_t Step8(uint32_t crc, const uint8_t* p) {
    const uint32_t hi = crc ^ LoadBigEndian32(p);
    const uint32_t lo = LoadBigEndian32(p + 4);
    return kTables[7][hi >> 24] ^ kTables[6][(hi >> 16) & 0xFF] ^ kTables[5][(hi >> 8) & 0xFF] ^ kTables[4][hi & 0xFF] ^
           kTables[3][lo >> 24] ^ kTables[2][(lo >> 16) & 0xFF] ^ kTables[1][(lo >> 8) & 0xFF] ^ kTables[0][lo & 0xFF];
}

// Eight bytes per step with eight independent look-ups (slice-by-8).
uint32_t Slice8(uint32_t crc, const uint8_t* p, size_t n) {
    for (; n >= 8; n -= 8, p += 8) crc = Step8(crc, p);
    for (; n > 0; --n, ++p) crc = kTables[0][(crc >> 24) ^ *p] ^ (crc << 8);
    return crc;
}

// Polynomial product a*b modulo the CRC polynomial, over GF(2).
uint32_t MultiplyModP(uint32_t a, uint32_t b) {
    uint32_t product = 0;
    for (int i = 31; i >= 0; --i) {
        product = (product & 0x80000000u) ? (product << 1) ^ 0x04C11DB7u : product << 1;
        if ((b >> i) & 1u) product ^= a;
    }
    return product;
}

// x^(8*bytes) modulo the polynomial: what feeding that many zero bytes
// multiplies a register by.
uint32_t ZeroBytesOperator(size_t bytes) {
    uint32_t result = 1;       // x^0
    uint32_t power = 1u << 8;  // x^8, one zero byte
    for (; bytes > 0; bytes >>= 1) {
        if (bytes & 1) result = MultiplyModP(result, power);
        power = MultiplyModP(power, power);
    }
    return result;
}

}  // namespace

const std::array<uint32_t, 256>& VerifyHelper::CRCTable() { return kTables[0]; }

// Long inputs run as four interleaved streams so the look-up chains overlap;
// the CRC is linear, so the streams combine as crc(A|B) = crc(A)*x^(8|B|) ^ crc0(B)
// where crc0 starts from a zero register.
uint32_t VerifyHelper::Update(uint32_t crc, std::span<const uint8_t> bytes) {
    HOTFIX_HOOK(methods::VerifyHelper::Update, uint32_t, crc, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    constexpr size_t kStreams = 4;
    constexpr size_t kMinInterleaved = 4096;
    const uint8_t* p = bytes.data();
    size_t n = bytes.size();
    if (n < kMinInterleaved) return Slice8(crc, p, n);

    const size_t lane = (n / kStreams) & ~size_t(7);
    uint32_t c[kStreams] = {crc, 0, 0, 0};
    for (size_t off = 0; off < lane; off += 8)
        for (size_t s = 0; s < kStreams; ++s) c[s] = Step8(c[s], p + s * lane + off);

    const uint32_t shift = ZeroBytesOperator(lane);
    uint32_t combined = c[0];
    for (size_t s = 1; s < kStreams; ++s) combined = MultiplyModP(combined, shift) ^ c[s];
    return Slice8(combined, p + kStreams * lane, n - kStreams * lane);
}

uint32_t VerifyHelper::GetCRC32(std::span<const uint8_t> bytes) {
    HOTFIX_HOOK(methods::VerifyHelper::GetCRC32, uint32_t, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return Update(Initial, bytes);
}

uint32_t VerifyHelper::GetCRC32(std::string_view bytes) {
    HOTFIX_HOOK(methods::VerifyHelper::GetCRC32Text, uint32_t, std::string(bytes));
    return GetCRC32(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

tasks::Task<uint32_t> VerifyHelper::GetFileCRC32(std::string filePath) {
    engine::WebRequest request(std::move(filePath));
    co_await request.SendWebRequest();
    co_return request.isSuccess() ? GetCRC32(request.data()) : 0u;
}

}  // namespace game::BM
