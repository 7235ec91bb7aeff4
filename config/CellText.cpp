/*
 * Picks one part of a split entry with a bounds check, and tests text for being blank. The part is
 * returned as a reference into `parts`, so it is valid only as long as that vector.
 */
#include "config/CellText.h"

namespace game::CSV {

const std::string& PartAt(const std::vector<std::string>& parts, std::size_t index, std::string_view entry) {
    if (index >= parts.size())
        throw ArgumentException("entry \"" + std::string(entry) + "\" has no part " + std::to_string(index));
    return parts[index];
}

// Empty text has no character to find, so it counts as blank too.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

}  // namespace game::CSV
