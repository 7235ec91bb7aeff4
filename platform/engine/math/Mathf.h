#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers in single precision: every function takes and
// returns float; transcendental functions are evaluated in double and rounded
// once to float, so results do not depend on the C library's float variants.
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive subnormal float; denormals are not flushed here.
    static constexpr float Epsilon = 1.401298e-45f;

    static float Sin(float f) { return (float)std::sin((double)f); }
    static float Cos(float f) { return (float)std::cos((double)f); }
    static float Tan(float f) { return (float)std::tan((double)f); }
    static float Asin(float f) { return (float)std::asin((double)f); }
    static float Acos(float f) { return (float)std::acos((double)f); }
    static float Atan(float f) { return (float)std::atan((double)f); }
    static float Atan2(float y, float x) { return (float)std::atan2((double)y, (double)x); }
    static float Sqrt(float f) { return (float)std::sqrt((double)f); }
    static float Pow(float f, float p) { return (float)std::pow((double)f, (double)p); }
    static float Exp(float power) { return (float)std::exp((double)power); }
    static float Log(float f) { return (float)std::log((double)f); }
    static float Log(float f, float p) { return (float)(std::log((double)f) / std::log((double)p)); }
    static float Log10(float f) { return (float)std::log10((double)f); }
    static float Ceil(float f) { return (float)std::ceil((double)f); }
    static float Floor(float f) { return (float)std::floor((double)f); }
    static float Round(float f) { return (float)RoundHalfEven((double)f); }

    static float Abs(float f) { return std::fabs(f); }
    static int32_t Abs(int32_t value) { return value < 0 ? -value : value; }  // wraps for INT32_MIN

    static float Min(float a, float b) { return a < b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values) {
        return Fold(values, [](float a, float b) { return a < b; });
    }
    static float Max(std::initializer_list<float> values) {
        return Fold(values, [](float a, float b) { return a > b; });
    }
    static int32_t Min(std::initializer_list<int32_t> values) {
        return Fold(values, [](int32_t a, int32_t b) { return a < b; });
    }
    static int32_t Max(std::initializer_list<int32_t> values) {
        return Fold(values, [](int32_t a, int32_t b) { return a > b; });
    }

    // Float -> int32 as x86 converts: truncation toward zero; NaN, infinities
    // and values outside the int32 range give INT32_MIN.
    static int32_t ToInt32Truncate(double value) {
        if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
        return (int32_t)value;
    }
    static int32_t ToInt32Truncate(float value) { return ToInt32Truncate((double)value); }

    static int32_t CeilToInt(float f) { return ToInt32Truncate(std::ceil((double)f)); }
    static int32_t FloorToInt(float f) { return ToInt32Truncate(std::floor((double)f)); }
    static int32_t RoundToInt(float f) { return ToInt32Truncate(RoundHalfEven((double)f)); }

    // Rounds to the nearest integer, halves to the even neighbour, without
    // depending on the floating-point environment's rounding mode.
    static double RoundHalfEven(double value) {
        double rounded = std::round(value);  // halves away from zero
        if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value * 0.5);
        return rounded;
    }

    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    // Shortest signed difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target. The caller passes the step
    // (usually the frame's delta time); maxSpeed Infinity means no limit.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Power-of-two helpers work on the value's 32 bits as unsigned, so 0 is a
    // power of two and NextPowerOfTwo(0) is 0.
    static bool IsPowerOfTwo(int32_t value) {
        uint32_t v = (uint32_t)value;
        return (v & (v - 1u)) == 0u;
    }
    static int32_t NextPowerOfTwo(int32_t value) {
        uint32_t v = (uint32_t)value - 1u;
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return (int32_t)(v + 1u);
    }
    // Ties (3 between 2 and 4 is not a tie; 6 between 4 and 8 is) go up.
    static int32_t ClosestPowerOfTwo(int32_t value) {
        uint32_t next = (uint32_t)NextPowerOfTwo(value);
        uint32_t previous = next >> 1;
        uint32_t v = (uint32_t)value;
        return (int32_t)(v - previous < next - v ? previous : next);
    }

private:
    template <typename T, typename Better>
    static T Fold(std::initializer_list<T> values, Better better) {
        if (values.size() == 0) return T{};
        T result = *values.begin();
        for (T v : values)
            if (better(v, result)) result = v;
        return result;
    }
};

}  // namespace engine
