/*
 * Converts rotations between quaternions, Euler angles, axis-angle pairs and direction vectors,
 * and blends between two quaternions. Apart from LerpUnclamped, which stays in float, the
 * functions widen their inputs to Quat64, Vec64 or plain doubles, compute there and round to float
 * once at the end. LookRotation builds three perpendicular axes and hands them to FromBasis, or
 * falls back to FromToRotation when the axes cannot be built. The functions share only constants,
 * so calls may come in any order.
 */
#include "platform/engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / kPi;
// Below this cosine of the pitch the yaw and roll axes coincide (the pitch
// is within about 0.006 degrees of +-90): roll reads 0 and yaw carries the
// whole turn about the vertical.
constexpr double kGimbalCosine = 1e-4;

struct Quat64 {
    double x, y, z, w;

    static Quat64 From(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
    // Only an exactly zero quaternion becomes identity, so a default-constructed Quaternion reads
    // back as no rotation instead of dividing by zero.
    Quat64 Normalized() const {
        double mag = std::sqrt(x * x + y * y + z * z + w * w);
        if (mag == 0.0) return {0.0, 0.0, 0.0, 1.0};
        return {x / mag, y / mag, z / mag, w / mag};
    }
    Quaternion ToFloat() const { return {(float)x, (float)y, (float)z, (float)w}; }
};

struct Vec64 {
    double x, y, z;

    static Vec64 From(Vector3 v) { return {v.x, v.y, v.z}; }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec64 Scaled(double s) const { return {x * s, y * s, z * s}; }
    static double Dot(Vec64 a, Vec64 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vec64 Cross(Vec64 a, Vec64 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

// Keeps a read-back angle in [0, 360) after rounding to float, without -0.
float NormalizeDegrees(double degrees) {
    // fmod keeps the sign of its first argument, so -30 stays -30 here and becomes 330 on the next
    // line.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = (float)wrapped;
    // A tiny negative angle such as -1e-9 wraps to just under 360 and then rounds up to 360.0f,
    // which must become 0 to stay in range.
    if (result >= 360.0f) result -= 360.0f;
    return result + 0.0f;
}

// Rotation matrix with columns (right, up, forward) to quaternion.
Quaternion FromBasis(Vec64 r, Vec64 u, Vec64 f) {
    double m00 = r.x, m10 = r.y, m20 = r.z;
    double m01 = u.x, m11 = u.y, m21 = u.z;
    double m02 = f.x, m12 = f.y, m22 = f.z;
    double trace = m00 + m11 + m22;
    Quat64 q;
    // Each branch divides by four times one component, chosen large enough to keep s well away
    // from zero. The trace equals 4w² - 1, so a positive trace means |w| > 0.5 and s > 2. For the
    // identity the trace is 3, s is 4 and w is 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4|x|. A half turn about x has m00 = 1 and m11 = m22 = -1, giving s = 4 and x =
        // 1.
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    // q and -q are the same rotation; the one with non-negative w is returned.
    if (q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
    return q.Normalized().ToFloat();
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // A quaternion holds half angles. Euler(0, 90, 0) uses 45 degrees for y and gives about (0,
    // 0.707, 0, 0.707).
    double hx = (double)xDegrees * kRadiansPerDegree * 0.5;
    double hy = (double)yDegrees * kRadiansPerDegree * 0.5;
    double hz = (double)zDegrees * kRadiansPerDegree * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz expanded.
    return Quat64{cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                  cy * cx * cz + sy * sx * sz}
        .ToFloat();
}

Vector3 Quaternion::eulerAngles() const {
    // The matrix formulas below hold only for a unit quaternion.
    Quat64 q = Quat64::From(*this).Normalized();
    // Rotation matrix entries of R = Ry(b) Rx(a) Rz(c):
    // m12 = -sin a, (m02, m22) = cos a (sin b, cos b), (m10, m11) = cos a (sin c, cos c).
    double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    // As a length this is non-negative, so the pitch lies in -90 to 90 degrees before wrapping: a
    // pitch of 100 reads back as 80 with yaw and roll turned to match.
    double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    double pitch = std::atan2(-m12, cosPitch);
    double yaw;
    double roll;
    if (cosPitch > kGimbalCosine) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // With the roll fixed at 0, m00 is cos b and m20 is -sin b, while m02 and m22 are too
        // close to zero to give an angle. Euler(90, 30, 10) reads back as about (90, 20, 0).
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    return {NormalizeDegrees(pitch * kDegreesPerRadian), NormalizeDegrees(yaw * kDegreesPerRadian),
            NormalizeDegrees(roll * kDegreesPerRadian)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    Vec64 a = Vec64::From(axis);
    double length = a.Length();
    if (length < 1e-6) return identity();
    double half = (double)angleDegrees * kRadiansPerDegree * 0.5;
    // Dividing by the length here lets callers pass an axis that is not normalised.
    double s = std::sin(half) / length;
    return Quat64{a.x * s, a.y * s, a.z * s, std::cos(half)}.ToFloat();
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quat64 q = Quat64::From(*this).Normalized();
    // acos returns NaN outside [-1, 1], which rounding could otherwise reach.
    double w = q.w < -1.0 ? -1.0 : (q.w > 1.0 ? 1.0 : q.w);
    // w is not made positive first, so angles run up to 360: w = -0.5 gives 240 degrees.
    angleDegrees = (float)(2.0 * std::acos(w) * kDegreesPerRadian);
    double s = std::sqrt(1.0 - w * w);
    // With almost no turn the axis is undefined and s would be a near-zero divisor, so +x stands
    // in.
    if (s < 1e-9) {
        axis = Vector3::right();
    } else {
        axis = Vector3((float)(q.x / s), (float)(q.y / s), (float)(q.z / s));
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vec64 f = Vec64::From(forward);
    double length = f.Length();
    if (length <= Vector3::kEpsilon) return identity();
    f = f.Scaled(1.0 / length);
    // The order matters: up (0, 1, 0) crossed with forward (0, 0, 1) gives right (1, 0, 0), while
    // swapping them would give left.
    Vec64 r = Vec64::Cross(Vec64::From(upwards), f);
    double rightLength = r.Length();
    // Also taken when upwards is zero, since the cross product then vanishes too.
    if (rightLength < 1e-6) return FromToRotation(Vector3::forward(), forward);
    r = r.Scaled(1.0 / rightLength);
    // f and r are perpendicular unit vectors, so their cross product already has length 1.
    return FromBasis(r, Vec64::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vec64 a = Vec64::From(from);
    Vec64 b = Vec64::From(to);
    double lengthA = a.Length();
    double lengthB = b.Length();
    if (lengthA <= Vector3::kEpsilon || lengthB <= Vector3::kEpsilon) return identity();
    a = a.Scaled(1.0 / lengthA);
    b = b.Scaled(1.0 / lengthB);
    double d = Vec64::Dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish, leaving nothing to
    // normalise. A half turn (w = 0) about an axis perpendicular to a does the job.
    if (1.0 + d < 1e-12) {
        Vec64 axis = Vec64::Cross({1.0, 0.0, 0.0}, a);
        if (axis.Length() < 1e-6) axis = Vec64::Cross({0.0, 1.0, 0.0}, a);
        axis = axis.Scaled(1.0 / axis.Length());
        return Quat64{axis.x, axis.y, axis.z, 0.0}.ToFloat();
    }
    Vec64 c = Vec64::Cross(a, b);
    // Adding 1 to the cosine yields the half-angle quaternion once normalised. From +x to +y, c is
    // (0, 0, 1) and d is 0, so (0, 0, 1, 1) becomes a 90 degree turn about z.
    return Quat64{c.x, c.y, c.z, 1.0 + d}.Normalized().ToFloat();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    Quat64 p = Quat64::From(a);
    Quat64 q = Quat64::From(b);
    double cosine = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    // Negating one end keeps its rotation but selects the shorter arc. It also limits theta to 90
    // degrees, so the sine below is near zero only when the ends nearly match.
    if (cosine < 0.0) {
        q = {-q.x, -q.y, -q.z, -q.w};
        cosine = -cosine;
    }
    double wa;
    double wb;
    // Nearly equal ends would divide by a sine close to zero, and a cosine rounded above 1 would
    // break acos; linear weights avoid both.
    if (cosine > 1.0 - 1e-9) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(cosine);
        double sine = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    return Quat64{p.x * wa + q.x * wb, p.y * wa + q.y * wb, p.z * wa + q.z * wb, p.w * wa + q.w * wb}
        .Normalized()
        .ToFloat();
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Without this flip the blend could take the long way round or pass close to zero length.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return Normalize(r);
}

}  // namespace engine
