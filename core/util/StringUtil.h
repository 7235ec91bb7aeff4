#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Splits at every separator; empty pieces remain and nothing is trimmed, so "" gives
// one empty piece and "a;;b" gives a, "", b.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace game
