#pragma once

#include "platform/engine/math/Vector3.h"

namespace game {

// Small vector operations of the scripts and the galaxy view.
class Vector3Extensions {
public:
    static void Clone(engine::Vector3 t, engine::Vector3& v);
    // Component-wise product.
    static engine::Vector3 CustomScale(engine::Vector3 v1, engine::Vector3 v2);
    // Heading in degrees of the way from `from` to the ground point (x, 0, z): 0 along
    // +x, 90 along +z, 180 along -x, 270 along -z; 0 when there is no way.
    static void CalculateAngle(engine::Vector3 from, float x, float z, float& angle);
};

}  // namespace game
