/*
 * Turns a linear time fraction into an eased one, keeping no state between calls. Evaluate settles
 * the two ends first, then picks a polynomial, sine, power-of-two or root formula for the values
 * between them. Eases built from two formulas split at t = 0.5, where both halves give 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace tween {
namespace {

constexpr float kHalfPi = 1.57079637f;
constexpr float kPi = 3.14159274f;
constexpr float kBack = 1.70158f;

float Sine(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cosine(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float Power2(float x) { return static_cast<float>(std::pow(2.0, static_cast<double>(x))); }

}  // namespace

// The early returns make both ends exact and clamp input outside the range; without them InExpo at
// 0 would give 2^-10 instead of 0.
float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - Cosine(t * kHalfPi);
        case Ease::OutSine: return Sine(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (Cosine(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: {
            const float d = t * 2.0f;
            if (d < 1.0f) return 0.5f * d * d;
            // Second half, with e running from 0 to 1: t = 0.75 gives d = 1.5, e = 0.5 and a
            // result of 0.875.
            const float e = d - 1.0f;
            return -0.5f * (e * (e - 2.0f) - 1.0f);
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float e = t - 1.0f;
            return e * e * e + 1.0f;
        }
        case Ease::InOutCubic: {
            const float d = t * 2.0f;
            if (d < 1.0f) return 0.5f * d * d * d;
            const float e = d - 2.0f;
            return 0.5f * (e * e * e + 2.0f);
        }
        // Negative while t is below kBack / (kBack + 1), about 0.63, so the value first dips under
        // the start.
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float e = t - 1.0f;
            return e * e * ((kBack + 1.0f) * e + kBack) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = kBack * 1.525f;
            const float d = t * 2.0f;
            if (d < 1.0f) return 0.5f * (d * d * ((s + 1.0f) * d - s));
            const float e = d - 2.0f;
            return 0.5f * (e * e * ((s + 1.0f) * e + s) + 2.0f);
        }
        case Ease::InExpo: return Power2(10.0f * (t - 1.0f));
        case Ease::InOutQuint: {
            const float d = t * 2.0f;
            if (d < 1.0f) return 0.5f * d * d * d * d * d;
            const float e = d - 2.0f;
            return 0.5f * (e * e * e * e * e + 2.0f);
        }
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * Power2(20.0f * t - 10.0f);
            return 1.0f - 0.5f * Power2(-20.0f * t + 10.0f);
        case Ease::OutCirc: {
            const float e = t - 1.0f;
            return static_cast<float>(std::sqrt(static_cast<double>(1.0f - e * e)));
        }
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace tween
