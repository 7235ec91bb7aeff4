#include "services/VerifyHelper.h"

#include <bit>
#include <cstring>

#include "platform/engine/web/WebRequest.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/UpdateMethodNumbers.h"

namespace game::BM {
namespace {

constexpr std::array<uint32_t, 256> MakeByteTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n << 24;
        for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kByteTable = MakeByteTable();

// The loops keep the register byte-reversed, its first byte in the low bits, so
// that a word loaded little-endian lines up with it without a swap per word.
// tables[k][n] is, byte-reversed, the register after byte n followed by skip + k
// zero bytes, from a zero register. With skip 0 they are the slicing tables: a
// word of eight bytes is folded into the register with eight independent look-ups.
using SliceTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr SliceTables MakeTables(size_t skip) {
    const auto zeroByte = [](uint32_t c) { return (c << 8) ^ kByteTable[c >> 24]; };
    SliceTables t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = kByteTable[n];
        for (size_t i = 0; i < skip; ++i) c = zeroByte(c);
        t[0][n] = __builtin_bswap32(c);
        for (int k = 1; k < 8; ++k) {
            c = zeroByte(c);
            t[k][n] = __builtin_bswap32(c);
        }
    }
    return t;
}

// Long inputs run as braided streams: word w of each block of kStreams words
// belongs to stream w, so the streams' look-up chains overlap. A stream's tables
// also move its register past the other streams' words of the block (the CRC is
// linear, and to one stream those words are zeros); the last block is folded in
// order, each stream's register entering at its own word, which joins them.
constexpr size_t kStreams = 4;
constexpr size_t kBlock = kStreams * 8;

constexpr SliceTables kTables = MakeTables(0);
constexpr SliceTables kBraidTables = MakeTables(8 * (kStreams - 1));

uint32_t LoadLittleEndian32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

// The (byte-reversed) register after the word at p, read as two halves so that
// each byte is taken out of a 32-bit register.
inline uint32_t FoldWord(const SliceTables& t, uint32_t reversed, const uint8_t* p) {
    const uint32_t lo = LoadLittleEndian32(p) ^ reversed;
    const uint32_t hi = LoadLittleEndian32(p + 4);
    return t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
           t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
}

uint32_t Slice8(uint32_t reversed, const uint8_t* p, size_t n) {
    for (; n >= 8; n -= 8, p += 8) reversed = FoldWord(kTables, reversed, p);
    for (; n > 0; --n, ++p) reversed = kTables[0][(reversed ^ *p) & 0xFF] ^ (reversed >> 8);
    return reversed;
}

uint32_t Braided(uint32_t reversed, const uint8_t* p, size_t n) {
    size_t blocks = n / kBlock;
    if (blocks == 0) return Slice8(reversed, p, n);
    uint32_t streams[kStreams] = {reversed};
    for (; blocks > 1; --blocks, p += kBlock)
        for (size_t s = 0; s < kStreams; ++s) streams[s] = FoldWord(kBraidTables, streams[s], p + 8 * s);
    uint32_t joined = 0;
    for (size_t s = 0; s < kStreams; ++s) joined = FoldWord(kTables, joined ^ streams[s], p + 8 * s);
    return Slice8(joined, p + kBlock, n % kBlock);
}

}  // namespace

const std::array<uint32_t, 256>& VerifyHelper::CRCTable() { return kByteTable; }

uint32_t VerifyHelper::Update(uint32_t crc, std::span<const uint8_t> bytes) {
    HOTFIX_HOOK(methods::VerifyHelper::Update, uint32_t, crc, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return __builtin_bswap32(Braided(__builtin_bswap32(crc), bytes.data(), bytes.size()));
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
