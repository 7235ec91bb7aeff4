#pragma once

#include <cstdint>

namespace game {

// The kind of galaxy-side scene on screen; None while none is.
enum class EGalaxySceneType : int32_t { None = 0, Universe = 1, Galaxy = 2, StellarWarfare = 3 };

}  // namespace game
