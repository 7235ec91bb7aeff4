#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/Vector2.h"

namespace game {

// A rectangle of a map row's range text, "x#y;x#y": the minimum corner, then the maximum.
struct MapRange {
    engine::Vector2 min;
    engine::Vector2 max;
};

// ArgumentException (naming the column) for an absent cell; ArgumentException or
// FormatException for fewer than two corners, a corner without "#" or text that is no number.
MapRange ParseMapRange(const std::optional<std::string>& text, std::string_view column);

}  // namespace game
