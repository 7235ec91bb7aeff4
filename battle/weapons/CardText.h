#pragma once

// The texts that the card modifications hand to the attribute records: ";" between
// entries, "#" between the parts of an entry. Numbers are parsed strictly; a text that
// is not one raises FormatException to the caller.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace game::CardText {

// "" is one empty entry.
std::vector<std::string> Entries(std::string_view text);

// "x#y"; an entry without both parts raises FormatException.
engine::Vector2 ParsePoint(std::string_view entry);

}  // namespace game::CardText
