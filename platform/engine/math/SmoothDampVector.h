#pragma once

#include "platform/engine/math/Mathf.h"

namespace engine::detail {

// The critically damped spring of Mathf::SmoothDamp for vectors: the speed
// limit clamps the length of the change, and the overshoot test is the sign
// of a dot product, so the result never passes the target.
template <typename V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float sqDist = change.sqrMagnitude();
    if (sqDist > maxChange * maxChange) change = change / Mathf::Sqrt(sqDist) * maxChange;
    target = current - change;
    V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V::zero();
    }
    return output;
}

}  // namespace engine::detail
