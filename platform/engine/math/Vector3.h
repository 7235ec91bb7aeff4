/*
 * Supplies the engine's 3D vector value: componentwise arithmetic, products, blends, steps towards
 * a target, projections and angles. The static functions take their vectors by value, except for
 * the velocity that SmoothDamp takes by reference. Lerp and Slerp clamp the fraction and hand over
 * to their unclamped forms. SlerpUnclamped and RotateTowards are only declared here, since the
 * helpers that turn one direction towards another are in Vector3.cpp. They share kEpsilon with
 * Normalize, so a vector too short to normalise is also too short to turn and is blended or moved
 * in a straight line instead.
 */
#pragma once

#include <stdexcept>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/SmoothDampVector.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// A 3D vector of floats in a left-handed, y-up space (x right,
// y up, z forward). Equality is approximate (squared distance below 1e-10);
// normalising a vector of length 1e-5 or less gives zero. Converts to and
// from Vector2 implicitly (z dropped, or 0), as the game's scripts expect.
struct Vector3 {
    static constexpr float kEpsilon = 1e-5f;
    // Angle compares this with the product of two lengths, not with one length. Two vectors of
    // length 1e-6 therefore still get an angle, as 1e-12 is above 1e-15.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Returns a reference, so v[1] = 2 writes y. An index outside 0 to 2 throws instead of reading
    // past the fields.
    float& operator[](int32_t index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3 index!");
        }
    }
    // Reuses the switch above by casting const away; this only reads and returns a copy, so a
    // const vector is not modified.
    float operator[](int32_t index) const { return const_cast<Vector3&>(*this)[index]; }

    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        Vector3 v = *this;
        v.Normalize();
        return v;
    }
    // Divides by the length: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). The length is taken
    // once, before the first division, because each division changes a component it depends on. A
    // NaN length fails the comparison and also ends in zero.
    void Normalize() {
        float mag = magnitude();
        if (mag > kEpsilon) {
            x /= mag;
            y /= mag;
            z /= mag;
        } else {
            *this = zero();
        }
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Being approximate, this is not transitive: x values of 0, 0.8e-5 and 1.6e-5 are equal in
    // neighbouring pairs, but the outer two are not. Do not rely on it for hashing or for grouping
    // equal vectors.
    friend bool operator==(Vector3 a, Vector3 b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The operand order sets the sign: right crossed with up gives (0, 0, 1), which is forward,
    // and swapping them gives back. Parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A fraction outside 0 to 1 extrapolates: from 2 to 6 with t = 1.5 gives 8. At t = 1 rounding
    // can leave the result slightly off b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Spherical blend of directions: the angle and the length are interpolated
    // separately. The fraction is clamped to [0, 1] in Slerp.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);

    // Steps along the straight line without passing the target: from zero towards (3, 0, 4) by 2,
    // the distance is 5 and the result is (1.2, 0, 1.6). A negative delta moves away from the
    // target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 to = target - current;
        float sqDist = to.sqrMagnitude();
        // The zero test keeps the division below from being 0 / 0. The sign test is needed because
        // squaring loses the sign: a delta of -10 would square to 100 and snap to a target 5 away.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = Mathf::Sqrt(sqDist);
        return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta,
                current.z + to.z / dist * maxDistanceDelta};
    }
    // Turns current towards target by at most maxRadiansDelta and changes its
    // length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    // Compares squares, so the root is taken only when the vector has to be shortened. With a
    // limit of 2, (3, 0, 4) has 25 > 4 and becomes (1.2, 0, 1.6).
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sqrMag = v.sqrMagnitude();
        if (sqrMag > maxLength * maxLength) {
            float mag = Mathf::Sqrt(sqrMag);
            return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
        }
        return v;
    }
    // The normal must have unit length, as it is not normalised here. For (1, -1, 0) and normal
    // (0, 1, 0) the dot product is -1, the factor 2 and the result (1, 1, 0).
    static Vector3 Reflect(Vector3 direction, Vector3 normal) {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
    }
    // Dividing by the squared length lets onNormal have a length other than 1: (3, 4, 0) onto (2,
    // 0, 0) gives 2 * 6 / 4 = 3 in x. An onNormal too short to give a direction yields zero, so
    // ProjectOnPlane then returns v unchanged.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) return zero();
        float dot = Dot(v, onNormal);
        return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the quotient just past 1 for parallel vectors, where the arc cosine
        // would be NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // Angle from `from` to `to` about `axis`, signed as AngleAxis turns: for
    // from and to perpendicular to axis, AngleAxis(SignedAngle(from, to, axis),
    // axis) * from points along to (so x to z about +y is -90).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The axis decides only the sign, through its dot product with the cross product of from
        // and to. The size stays the full angle between the vectors, even when they are not
        // perpendicular to the axis.
        float unsignedAngle = Angle(from, to);
        float crossX = from.y * to.z - from.z * to.y;
        float crossY = from.z * to.x - from.x * to.z;
        float crossZ = from.x * to.y - from.y * to.x;
        return unsignedAngle * Mathf::Sign(axis.x * crossX + axis.y * crossY + axis.z * crossZ);
    }

    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
};

}  // namespace engine
