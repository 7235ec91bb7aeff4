#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"

namespace game::BM {

// CRC-32/MPEG-2 of the content files: polynomial 0x04C11DB7 taken most
// significant bit first, register starting at 0xFFFFFFFF, no reflection and no
// final xor. zlib's crc32 is a different (reflected) CRC and cannot stand in.
class VerifyHelper {
public:
    static const std::array<uint32_t, 256>& CRCTable();

    static uint32_t GetCRC32(std::span<const uint8_t> bytes);
    static uint32_t GetCRC32(std::string_view bytes);

    // Continues a CRC over one more block, so large files can be checked in pieces:
    // GetCRC32(a + b) == Update(Update(Initial, a), b).
    static constexpr uint32_t Initial = 0xFFFFFFFFu;
    static uint32_t Update(uint32_t crc, std::span<const uint8_t> bytes);

    // The CRC of a file read by web request (a "file://" address of a downloaded copy
    // or a packaged path); 0 when it cannot be read.
    static tasks::Task<uint32_t> GetFileCRC32(std::string filePath);
};

}  // namespace game::BM
