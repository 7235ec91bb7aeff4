/*
 * Provides a small 2D vector value type with its arithmetic, measuring, interpolation and angle
 * helpers. Operators return new values, and the compound forms assign the result of the plain
 * ones. Lengths are compared squared where possible, so a square root is taken only when the value
 * itself is needed. SmoothDamp is only declared in the struct: its body follows the late include
 * at the bottom, once Vector2 is complete and the shared template can use its operators.
 */
#pragma once

#include <stdexcept>

#include "platform/engine/math/Mathf.h"

namespace engine {

// A 2D vector of floats. Equality is approximate (squared distance below
// 1e-10); normalising a vector of length 1e-5 or less gives zero.
struct Vector2 {
    // Serves both as the shortest length Normalize accepts and as the distance within which
    // operator== treats two vectors as equal.
    static constexpr float kEpsilon = 1e-5f;
    // Compared in Angle with the product of the two lengths, not with a single length.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Returns a reference so that callers can write a component picked by axis number. An index
    // other than 0 or 1 throws, negative ones included.
    float& operator[](int32_t index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2 index!");
        }
    }
    // Borrows the mutable overload but only reads through it, so a const vector is not modified.
    float operator[](int32_t index) const { return const_cast<Vector2&>(*this)[index]; }

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    Vector2 normalized() const {
        Vector2 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        float mag = magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails this test as well and
        // gives zero.
        if (mag > kEpsilon) {
            x /= mag;
            y /= mag;
        } else {
            *this = zero();
        }
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies component by component; use Dot for the scalar product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Being approximate, this is not transitive: a == b and b == c do not imply a == c. Vectors
    // with a NaN component, or with infinities that subtract to NaN, compare unequal even to
    // themselves.
    friend bool operator==(Vector2 a, Vector2 b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 to = target - current;
        float sqDist = to.sqrMagnitude();
        // Returning target itself prevents overshoot and lands exactly on it, and the zero test
        // also protects the division below. A negative maxDistanceDelta skips the second test and
        // moves away from target.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = Mathf::Sqrt(sqDist);
        // From (0, 0) towards (6, 8) with a step of 5, dist is 10 and the result is (3, 4).
        return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sqrMag = v.sqrMagnitude();
        // Comparing squares spares short vectors the square root. (6, 8) limited to 5 has 100 > 25
        // and becomes (3, 4).
        if (sqrMag > maxLength * maxLength) {
            float mag = Mathf::Sqrt(sqrMag);
            return {v.x / mag * maxLength, v.y / mag * maxLength};
        }
        return v;
    }
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // normal must have unit length for a true mirror image. Direction (1, -1) against normal
        // (0, 1) gives factor 2 and the result (1, 1).
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }

    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // The root of the product equals the product of the lengths, so one square root does for
        // both vectors.
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos would return
        // NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // Positive when turning from `from` to `to` is counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving +90, and
        // the reverse order gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }

    // currentVelocity is both read and updated, so the caller keeps one variable per animated
    // value and passes it back on each step. With deltaTime 0 neither the position nor the
    // velocity advances.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

}  // namespace engine

#include "platform/engine/math/SmoothDampVector.h"

// inline is required because this definition sits in a header and may be compiled into several
// translation units.
inline engine::Vector2 engine::Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                                                   float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
