#pragma once

namespace game {

// An axis-aligned box on the battle plane.
struct AABB {
    float XMin = 0.0f;
    float YMin = 0.0f;
    float XMax = 0.0f;
    float YMax = 0.0f;
};

}  // namespace game
