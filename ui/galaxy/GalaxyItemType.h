#pragma once

#include <cstdint>

namespace game {

// The kind of a row of the galaxy information pop, and of a selection.
enum class GalaxyItemType : std::int32_t {
    None = 0,
    Protal = 1,
    StaticPort = 2,
    GensPort = 3,
    Sun = 4,
    Planet = 5,
    Mine = 6,
    PlayerPort = 7,
};

}  // namespace game
