#pragma once

#include <string_view>

#include "battle/core/MapRangeText.h"
#include "config/tables/CSVMapConfig.h"

namespace game {

// A range column of a map row for the camera controllers; an absent or malformed text is
// logged (naming the map, the column and the controller) and reads as the empty range at
// (0, 0), where the camera then stays.
MapRange ReadCameraRange(const CSV::CSVMapConfig& mapConfig, const std::optional<std::string>& text,
                         std::string_view column, std::string_view owner);

}  // namespace game
