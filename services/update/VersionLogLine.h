#pragma once

#include <optional>
#include <string_view>

#include "services/update/VersionLogs.h"

namespace game {

// One file line "name|size|CRC-32" of a "VersionLogs.txt" as the update reads it;
// nothing (logged with `where`) for a line that is no such entry or whose name would
// leave the package folder. Blank lines are the caller's to skip.
std::optional<VersionLogEntry> ParseVersionLogLine(std::string_view line, std::string_view where);

// The text with white space at its end removed, for comparing catalogues that differ
// only in their last line feeds.
std::string_view TrimEnd(std::string_view text);

}  // namespace game
