#pragma once

// Method numbers of the galaxy world's operations for the galaxy screens (docs/hotfix.md):
// 1449000-1449099 of the galaxy screens' block 1440000-1449999, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class GalaxyManagerScreens : std::int32_t {
    OpenGalaxyShopPop = 1449001,
};

}  // namespace game::methods
