#pragma once

#include "platform/engine/math/Matrix4x4.h"
#include "tools/pathtool/Axle.h"

namespace DrawLine {

class MathUtils {
public:
    MathUtils() = delete;

    // Writes the four entries of a rotation of `angle` degrees about `axle` into `matrix`
    // (the first digit of an entry is its row); the other entries stay, and an axle
    // outside X, Y, Z changes nothing.
    static void SetRotationMatrix(engine::Matrix4x4& matrix, float angle, Axle axle);
};

}  // namespace DrawLine
