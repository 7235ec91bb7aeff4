#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One file of a package's "VersionLogs.txt".
struct VersionLogEntry {
    // The largest file the update takes: a download is held in memory whole, and
    // the notice adds the sizes up.
    static constexpr int64_t MaxSize = INT32_MAX;

    std::string fileName;  // the bundle file's name in the package folder
    int64_t size = 0;      // bytes
    uint32_t crc = 0;      // CRC-32/MPEG-2 of the file's bytes
};

// A package's "VersionLogs.txt": a first line "bundle time|version", then one line
// "file name|size|CRC-32" per file. Fields are taken by position; further fields
// are ignored.
struct VersionLogs {
    // The text that stands for a catalogue that could not be read: version 0, no files.
    static constexpr std::string_view Unread = "INIT|0";

    struct Header {
        std::string bundleTime;
        int32_t version = 0;
    };

    std::string bundleTime;
    int32_t version = 0;
    std::vector<VersionLogEntry> files;

    // The first line of the text, "bundle time|version" with a 32-bit version;
    // nothing for a text whose first line is no such header (empty, a web page).
    static std::optional<Header> ParseHeader(std::string_view text);

    // Lines that are empty or white space are skipped. A file line with fewer than
    // three fields, a size outside 0..MaxSize, a CRC that is no number of its type,
    // or a file name that is not a safe relative name is written to the error log and
    // skipped; a version
    // that is no 32-bit integer is logged and read as 0.
    static VersionLogs Parse(std::string_view text);

    // One file line by the rules of Parse; nothing, logged with `where`, for a line
    // that is no such entry. Blank lines are the caller's to skip.
    static std::optional<VersionLogEntry> ParseFileLine(std::string_view line, std::string_view where);

    // The text the bundler writes: the header line, then one line per file, each
    // ended by a line feed.
    std::string Format() const;
};

// Whether the line is empty or only white space (blanks, tabs, "\r" and the like).
bool IsBlankLine(std::string_view line);

// The text with white space at its end removed, for comparing catalogues that differ
// only in their last line feeds.
std::string_view TrimEnd(std::string_view text);

}  // namespace game
