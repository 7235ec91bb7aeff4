#pragma once

#include <cstdint>

namespace game {

// A band from Radius to Radius + Width, spanning RightAngle degrees clockwise to
// LeftAngle degrees counter-clockwise of +y, in Mul steps per degree.
struct AnnulusMeshData {
    float Radius = 0.0f;
    float Width = 0.0f;
    int32_t LeftAngle = 0;
    int32_t RightAngle = 0;
    int32_t Mul = 0;
};

}  // namespace game
