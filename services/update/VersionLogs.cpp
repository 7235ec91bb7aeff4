/*
 * Reads and writes the version catalogue: a "time|version" header followed by "name|size|crc"
 * lines. Parse goes through the text line by line, using the same header and line parsers that the
 * update check calls directly. Bad lines are logged and dropped, so one of them does not cost the
 * rest of the catalogue.
 */
#include "services/update/VersionLogs.h"

#include <algorithm>
#include <cctype>

#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Debug.h"
#include "services/update/ContentPath.h"

namespace game {

bool IsBlankLine(std::string_view line) {
    // An empty line counts as blank. The cast is needed because isspace is undefined for negative
    // char values, which UTF-8 bytes can be.
    return std::all_of(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::optional<VersionLogEntry> VersionLogs::ParseFileLine(std::string_view line, std::string_view where) {
    const std::vector<std::string> fields = Split(line, '|');
    VersionLogEntry entry;
    int64_t crc = 0;
    if (fields.size() < 3 || !TryParseLong(fields[1], entry.size) || entry.size < 0 ||
        entry.size > VersionLogEntry::MaxSize || !TryParseLong(fields[2], crc) || crc < 0 || crc > 0xFFFFFFFFLL ||
        fields[2].find('-') != std::string::npos) {
        engine::Debug::LogErrorFormat("{0}: '{1}' is not 'name|size|crc'", where, line);
        return std::nullopt;
    }
    // Checked before the name is stored, so no entry is returned with a name that CheckName
    // refuses.
    if (!ContentPath::CheckName(fields[0], where)) return std::nullopt;
    entry.fileName = fields[0];
    entry.crc = static_cast<uint32_t>(crc);
    return entry;
}

std::optional<VersionLogs::Header> VersionLogs::ParseHeader(std::string_view text) {
    // Without a line feed, find gives npos and substr takes the whole text as the header.
    const std::vector<std::string> fields = Split(text.substr(0, text.find('\n')), '|');
    Header header;
    header.bundleTime = fields[0];
    if (fields.size() < 2 || !TryParseInt(fields[1], header.version)) return std::nullopt;
    return header;
}

VersionLogs VersionLogs::Parse(std::string_view text) {
    VersionLogs logs;
    const std::vector<std::string> lines = Split(text, '\n');
    const std::optional<Header> header = ParseHeader(text);
    // Taken from the first line even if the header is invalid; the file lines are still read in
    // that case.
    logs.bundleTime = Split(lines.front(), '|')[0];
    if (header) {
        logs.version = header->version;
    } else {
        engine::Debug::LogErrorFormat("VersionLogs: the first line '{0}' names no version", lines.front());
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        if (IsBlankLine(lines[i])) continue;
        if (auto entry = ParseFileLine(lines[i], "VersionLogs line " + std::to_string(i + 1)))
            logs.files.push_back(std::move(*entry));
    }
    return logs;
}

// Each line ends in a line feed, and Parse skips the blank piece this leaves at the end.
std::string VersionLogs::Format() const {
    std::string text = bundleTime + "|" + std::to_string(version) + "\n";
    for (const auto& file : files) {
        text += file.fileName + "|" + std::to_string(file.size) + "|" + std::to_string(file.crc) + "\n";
    }
    return text;
}

}  // namespace game
