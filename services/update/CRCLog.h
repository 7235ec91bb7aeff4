#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// A package's download log "CRCLog.txt" in its writable folder: one line
// "file name|CRC-32|update time" per file accepted. The log only grows; the last
// line of a file holds the CRC of its current downloaded copy.
struct CRCLog {
    static constexpr std::string_view FileName = "CRCLog.txt";

    using CRCTable = std::unordered_map<std::string, uint32_t>;

    // Fills `table` from the log's text. A line counts only when it has exactly three
    // "|"-separated fields and the second is an unsigned 32-bit decimal number; a later
    // line of a file replaces an earlier one.
    static void Read(std::string_view text, CRCTable& table);

    // The line recorded for a file, with its line feed.
    static std::string Line(std::string_view fileName, uint32_t crc, std::string_view updateTime);
};

}  // namespace game
