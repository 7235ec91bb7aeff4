/*
 * Reads the download log into a table of checksums by file name and formats the lines that are
 * appended to it.
 */
#include "services/update/CRCLog.h"

#include <vector>

#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "services/update/VersionLogs.h"

namespace game {

void CRCLog::Read(std::string_view text, CRCTable& table) {
    for (const std::string& line : Split(text, '\n')) {
        if (IsBlankLine(line)) continue;
        const std::vector<std::string> fields = Split(line, '|');
        int64_t crc = 0;
        // The "-" test refuses negative numbers, and the limit makes the cast below lossless:
        // 4294967295 is kept, 4294967296 is skipped.
        if (fields.size() != 3 || fields[1].find('-') != std::string::npos || !TryParseLong(fields[1], crc) ||
            crc > 0xFFFFFFFFLL) {
            continue;
        }
        table[fields[0]] = static_cast<uint32_t>(crc);
    }
}

// Nothing is escaped, so a "|" in the name or time would make a fourth field and Read() would skip
// the line.
std::string CRCLog::Line(std::string_view fileName, uint32_t crc, std::string_view updateTime) {
    std::string line(fileName);
    line += '|';
    line += std::to_string(crc);
    line += '|';
    line += updateTime;
    line += '\n';
    return line;
}

}  // namespace game
