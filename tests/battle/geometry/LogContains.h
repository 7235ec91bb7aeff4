#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {

// Whether one of the captured lines carries the text.
inline bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace game::testing
