/*
 * Copies and scales vectors and turns a ground offset into a heading in degrees, through static
 * functions that hold no state. The heading takes three steps: the offset is normalised, the four
 * exact axis directions get fixed answers, and any other direction gets an acute angle added to or
 * taken from its quadrant's base.
 */
#include "core/view/Vector3Extensions.h"

#include <cmath>

#include "core/view/ViewMethodNumbers.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::Vector3Extensions;
using engine::Vector3;

void Vector3Extensions::Clone(Vector3 t, Vector3& v) {
    HOTFIX_HOOK(Method::Clone, void, t, v);
    v = t;
}

Vector3 Vector3Extensions::CustomScale(Vector3 v1, Vector3 v2) {
    HOTFIX_HOOK(Method::CustomScale, Vector3, v1, v2);
    return Vector3::Scale(v1, v2);
}

void Vector3Extensions::CalculateAngle(Vector3 from, float x, float z, float& angle) {
    HOTFIX_HOOK(Method::CalculateAngle, void, from, x, z, angle);
    // The heading lies on the ground plane: the source's height takes no part in it.
    // The length is taken in double, where the squares of large offsets (1e20) do not
    // overflow.
    const double ox = static_cast<double>(x) - from.x;
    const double oz = static_cast<double>(z) - from.z;
    const double length = std::sqrt(ox * ox + oz * oz);
    // An offset of at most 0.00001 counts as no way: both components become 0, which avoids a
    // division by zero and leads to the last branch, angle 0.
    const bool unit = length > 0.00001;
    const float dx = unit ? static_cast<float>(ox / length) : 0.0f;
    const float dz = unit ? static_cast<float>(oz / length) : 0.0f;
    if (dx == -1.0f && dz == 0.0f) {
        angle = 180.0f;
    } else if (dx == 1.0f && dz == 0.0f) {
        angle = 0.0f;
    } else if (dx == 0.0f && dz == -1.0f) {
        angle = 270.0f;
    } else if (dx == 0.0f && dz == 1.0f) {
        angle = 90.0f;
    } else {
        const float a = engine::Mathf::Atan2(engine::Mathf::Abs(dz), engine::Mathf::Abs(dx)) * 57.29578f;
        // Complement of `a`, measured from the z axis, for the quadrant below +x: direction (0.5,
        // -0.866) gives b = 30, so 300 degrees.
        const float b = engine::Mathf::Atan2(engine::Mathf::Abs(dx), engine::Mathf::Abs(dz)) * 57.29578f;
        if (dx < 0.0f && dz < 0.0f)
            angle = a + 180.0f;
        else if (dx > 0.0f && dz < 0.0f)
            angle = b + 270.0f;
        else if (dx > 0.0f && dz > 0.0f)
            angle = a;
        else if (dx < 0.0f && dz > 0.0f)
            angle = 180.0f - a;
        else
            angle = 0.0f;
    }
}

}  // namespace game
