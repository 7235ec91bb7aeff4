/*
 * Numbers the patch hooks of the shortest-path search, 1004001 to 1004006.
 */
#pragma once

#include <cstdint>

namespace game::methods {

enum class FloydShortestPath : std::int32_t {
    Init = 1004001,
    FloydWarshall,
    InitializeMatrices,
    checkFloyItem,
    FindPath,
    GetShortestPath,
};

}  // namespace game::methods
