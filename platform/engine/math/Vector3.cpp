#include "platform/engine/math/Vector3.h"

namespace engine {

namespace {

// Turns unit vector `from` by `angle` radians in the plane it spans with unit
// vector `to`, towards `to`. Opposite vectors turn about any perpendicular;
// (nearly) equal ones do not turn, the angle between them being rounding noise.
Vector3 TurnTowards(Vector3 from, Vector3 to, double angle) {
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Vector3::Dot(from, to) > 0.0f) return from;
        axis = Vector3::Cross(from, Vector3::right());
        if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::Cross(from, Vector3::up());
    }
    axis.Normalize();
    Vector3 side = Vector3::Cross(axis, from);
    float c = (float)std::cos(angle);
    float s = (float)std::sin(angle);
    return from * c + side * s;
}

double AngleBetweenUnit(Vector3 a, Vector3 b) {
    return std::acos((double)Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    if (lengthA <= kEpsilon || lengthB <= kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA;
    Vector3 dirB = b / lengthB;
    float length = lengthA + (lengthB - lengthA) * t;
    return TurnTowards(dirA, dirB, AngleBetweenUnit(dirA, dirB) * (double)t) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float lengthA = current.magnitude();
    float lengthB = target.magnitude();
    if (lengthA <= kEpsilon || lengthB <= kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirA = current / lengthA;
    Vector3 dirB = target / lengthB;
    double angle = AngleBetweenUnit(dirA, dirB);
    double turn = angle < (double)maxRadiansDelta ? angle : (double)maxRadiansDelta;
    Vector3 dir = turn >= angle ? dirB : TurnTowards(dirA, dirB, turn);
    return dir * Mathf::MoveTowards(lengthA, lengthB, maxMagnitudeDelta);
}

}  // namespace engine
