#pragma once

// Float to integer as the design tables' "as an integer" means it: toward zero, with
// NaN reading as 0 and values beyond the type clamped to its ends.

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

inline std::int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace game
