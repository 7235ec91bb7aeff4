#pragma once

#include <cstdint>

namespace game::Player {

// A ship's preparation value as the logic server last reported it.
struct ShipInfo {
    int32_t shipId = 0;
    int32_t prepare = 0;
};

}  // namespace game::Player
