/*
 * Narrows one interval of ray distances, tMin to tMax, axis by axis until it empties or the box is
 * hit.
 */
#include "platform/engine/math/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    float tMin = Mathf::NegativeInfinity;
    float tMax = Mathf::Infinity;
    Vector3 lo = min();
    Vector3 hi = max();
    for (int32_t axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        // Dividing here would give NaN for an origin exactly on a face.
        if (direction == 0.0f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin) / direction;
        float t2 = (hi[axis] - origin) / direction;
        // A negative direction meets hi first: origin 5, direction -1, box 0 to 2 gives 5 and 3.
        if (t1 > t2) std::swap(t1, t2);
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (tMax < 0.0f) return false;
    distance = Mathf::Max(tMin, 0.0f);
    return true;
}

}  // namespace engine
