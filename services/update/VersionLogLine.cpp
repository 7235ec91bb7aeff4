/*
 * Parses one file line of a version catalogue into an entry and trims the end of a text.
 */
#include "services/update/VersionLogLine.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "services/update/ContentPath.h"

namespace game {

std::optional<VersionLogEntry> ParseVersionLogLine(std::string_view line, std::string_view where) {
    const std::vector<std::string> fields = Split(line, '|');
    VersionLogEntry entry;
    int64_t crc = 0;
    // Fields after the third are ignored. The checksum must fit 32 bits, so 4294967295 passes and
    // 4294967296 does not. The search for '-' also rejects "-0", which the test for a negative
    // value would let through.
    if (fields.size() < 3 || !TryParseLong(fields[1], entry.size) || !TryParseLong(fields[2], crc) || crc < 0 ||
        crc > 0xFFFFFFFFLL || fields[2].find('-') != std::string::npos) {
        Log::err(std::string(where) + ": '" + std::string(line) + "' is no 'name|size|crc' line");
        return std::nullopt;
    }
    if (!ContentPath::CheckName(fields[0], where)) return std::nullopt;
    entry.fileName = fields[0];
    entry.crc = static_cast<uint32_t>(crc);
    return entry;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace game
