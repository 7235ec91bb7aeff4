/*
 * Decides whether shapes on the battle plane overlap, finds where a ray meets a circle or
 * rectangle, and formats a time as text. Tests between two extended shapes first compare bounding
 * boxes with CheckAABB and do the exact work only when those meet. Rotated rectangles are handled
 * by projecting onto their own axes, so that the remaining work is on an upright box. Nothing is
 * kept between calls, so they can come in any order.
 */
#include "battle/core/BattleUtils.h"

#include <limits>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using engine::Mathf;
using engine::Vector2;

namespace {

constexpr float kPointRadius = 0.5f;
constexpr float kSectorTolerance = 0.000001f;
constexpr float kParallelTolerance = 0.000001f;

// Positive when v lies counter-clockwise of u, negative when clockwise, zero when they are
// parallel.
float Cross(Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; }

// Positive when p is left of the line from a to b, zero on it, negative to its right.
float IsLeft(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Whether r2 lies wholly outside r1's extent along one of r1's axes.
bool IsSeparatedOnAxis(const Rectangle& r1, Vector2 axis, float extent, const Rectangle& r2) {
    // Starting from the infinities lets the first corner set both bounds.
    float least = Mathf::Infinity;
    float most = Mathf::NegativeInfinity;
    for (Vector2 corner : r2.VertexArr()) {
        // Measured from r1's left bottom corner, r1 itself covers 0 to extent on this axis.
        float projection = Vector2::Dot(corner - r1.LeftBottom(), axis);
        least = Mathf::Min(least, projection);
        most = Mathf::Max(most, projection);
    }
    // Strict comparisons: rectangles that merely touch are not separated.
    return least > extent || most < 0.0f;
}

bool IsSeparatedOnAxesOf(const Rectangle& r1, const Rectangle& r2) {
    return IsSeparatedOnAxis(r1, r1.XAxis(), r1.Width(), r2) || IsSeparatedOnAxis(r1, r1.YAxis(), r1.Height(), r2);
}

// Clips the ray parameter range [tMin, tMax] to the slab [min, max] of one axis.
bool ClipSlab(float origin, float direction, float min, float max, float& tMin, float& tMax) {
    // A nearly parallel ray would divide by almost zero. It stays within the slab or outside it
    // for its whole length, so the range is left as it is.
    if (Mathf::Abs(direction) < kParallelTolerance) {
        return origin >= min && origin <= max;
    }
    float t1 = (min - origin) / direction;
    float t2 = (max - origin) / direction;
    // A negative direction meets max before min, hence the ordering of t1 and t2. Origin -1,
    // direction 2 and slab 0 to 4 give 0.5 and 2.5.
    tMin = Mathf::Max(tMin, Mathf::Min(t1, t2));
    tMax = Mathf::Min(tMax, Mathf::Max(t1, t2));
    return tMin <= tMax;
}

bool ClipBox(Vector2 origin, Vector2 direction, const AABB& box, float& tMin, float& tMax) {
    // The range starts as the whole line, including the part behind the origin, and whatever the
    // caller passed in is discarded. Callers must check the sign of tMax themselves.
    tMin = std::numeric_limits<float>::lowest();
    tMax = std::numeric_limits<float>::max();
    return ClipSlab(origin.x, direction.x, box.XMin, box.XMax, tMin, tMax) &&
           ClipSlab(origin.y, direction.y, box.YMin, box.YMax, tMin, tMax);
}

// Appends value in the "00" custom number format: at least two digits, the sign before them.
void AppendTwoDigits(std::string& text, int32_t value) {
    // Negating in unsigned arithmetic also works for the smallest int32_t, whose magnitude does
    // not fit in an int32_t.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    if (value < 0) {
        text += '-';
    }
    // Ten digits hold the largest magnitude, 2147483648. They are stored lowest first and read
    // backwards below, so the padding zero goes in last: 7 becomes "07".
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (count < 2) {
        digits[count++] = '0';
    }
    while (count > 0) {
        text += digits[--count];
    }
}

}  // namespace

bool BattleUtils::CheckAABB(const AABB& a, const AABB& b) {
    HOTFIX_HOOK(methods::BattleUtils::CheckAABB, bool, a, b);
    if (a.YMin > b.YMax || a.XMax < b.XMin || a.XMin > b.XMax) {
        return false;
    }
    return a.YMax >= b.YMin;
}

bool BattleUtils::CheckCircleInCircle(const Circle& c1, const Circle& c2) {
    HOTFIX_HOOK(methods::BattleUtils::CheckCircleInCircle, bool, c1, c2);
    if (!CheckAABB(c1.GetAABB(), c2.GetAABB())) {
        return false;
    }
    // Comparing squares saves the root. Radii 2 and 3 with centres 5 apart give 25 <= 25, so
    // touching circles hit.
    float radii = c1.Radius + c2.Radius;
    return (c1.Center - c2.Center).sqrMagnitude() <= radii * radii;
}

bool BattleUtils::CheckCircleInRect(const Circle& circle, const Rectangle& rect) {
    HOTFIX_HOOK(methods::BattleUtils::CheckCircleInRect, bool, circle, rect);
    if (circle.Radius <= kPointRadius) {
        return IsPointInPolygon(circle.Center, rect.VertexArr());
    }
    if (!CheckAABB(circle.GetAABB(), rect.GetAABB())) {
        return false;
    }
    // In the rectangle's frame, centred on it, clamping yields its nearest point to the circle.
    // With half sizes 2 and 1, a centre at (4, 0) clamps to (2, 0); the squared distance 4 is a
    // hit for radius 2. A centre inside clamps to itself, at distance 0.
    Vector2 local = World2LocalPos(circle.Center, rect.Center(), rect.XAxis(), rect.YAxis());
    Vector2 nearest(Mathf::Clamp(local.x, -rect.HalfWidth(), rect.HalfWidth()),
                    Mathf::Clamp(local.y, -rect.HalfHeight(), rect.HalfHeight()));
    return (local - nearest).sqrMagnitude() <= circle.RadiusSquare;
}

bool BattleUtils::CheckRectInRect(const Rectangle& r1, const Rectangle& r2) {
    HOTFIX_HOOK(methods::BattleUtils::CheckRectInRect, bool, r1, r2);
    if (!CheckAABB(r1.GetAABB(), r2.GetAABB())) {
        return false;
    }
    // Both orders are needed, since each call tries only the first rectangle's axes and a gap may
    // show only on the other's.
    return !IsSeparatedOnAxesOf(r1, r2) && !IsSeparatedOnAxesOf(r2, r1);
}

bool BattleUtils::IsPointInPolygon(Vector2 point, std::span<const Vector2> polygon) {
    HOTFIX_HOOK(methods::BattleUtils::IsPointInPolygon, bool, point,
                std::vector<engine::Vector2>(polygon.begin(), polygon.end()));
    int32_t winding = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i];
        Vector2 b = polygon[(i + 1) % polygon.size()];
        // Each edge includes its lower end and excludes its upper one, so a vertex shared by two
        // rising edges counts once and level edges never count. For the square (0,0) to (2,2),
        // points on the left and bottom sides come out inside, those on the right and top outside.
        // An empty polygon contains nothing.
        if (a.y <= point.y) {
            if (b.y > point.y && IsLeft(a, b, point) > 0.0f) {
                ++winding;
            }
        } else if (b.y <= point.y && IsLeft(a, b, point) < 0.0f) {
            --winding;
        }
    }
    return winding != 0;
}

bool BattleUtils::CheckPointInSector(const Sector& sector, Vector2 point) {
    HOTFIX_HOOK(methods::BattleUtils::CheckPointInSector, bool, sector, point);
    Vector2 d = point - sector.Pos;
    if (d.sqrMagnitude() > sector.Radius * sector.Radius) {
        return false;
    }
    // Each half is tested as its own wedge, because a pair of cross products only describes angles
    // below 180 degrees. A 270 degree sector works as two halves of 135. LeftDir must be the
    // counter-clockwise side.
    bool leftHalf =
        Cross(sector.LeftDir, d) <= kSectorTolerance && Cross(d, sector.AngleBisectorVector) <= kSectorTolerance;
    bool rightHalf =
        Cross(sector.AngleBisectorVector, d) <= kSectorTolerance && Cross(d, sector.RightDir) <= kSectorTolerance;
    return leftHalf || rightHalf;
}

bool BattleUtils::CalRayCircleContactor(const Ray& ray, const Circle& circle, Vector2& point) {
    HOTFIX_HOOK(methods::BattleUtils::CalRayCircleContactor, bool, ray, circle, point);
    point = Vector2::zero();
    Vector2 fromCenter = ray.StartPos - circle.Center;
    float a = 2.0f * Vector2::Dot(fromCenter, ray.Dir);
    float b = Vector2::Dot(ray.Dir, ray.Dir);
    if (b == 0.0f) {
        return false;  // a ray without direction meets nothing
    }
    // Solves b*t*t + a*t + c = 0, where a is the linear and b the quadratic factor. From (-5, 0)
    // along (1, 0) to a circle at zero with RadiusSquare 4: a is -10, disc 16, t1 3, t2 7, contact
    // (-2, 0).
    float disc = a * a - 4.0f * b * (fromCenter.sqrMagnitude() - circle.RadiusSquare);
    if (disc < 0.0f) {
        return false;
    }
    float root = Mathf::Sqrt(disc);
    float t1 = (-a - root) / (2.0f * b);
    float t2 = (root - a) / (2.0f * b);
    if (t1 < 0.0f && t2 < 0.0f) {
        return false;
    }
    // As b is positive, t1 is the nearer root; a negative t1 means the start is already past the
    // entry.
    float t = t1 >= 0.0f ? t1 : t2;
    point = ray.StartPos + t * ray.Dir;
    return true;
}

bool BattleUtils::CalRayRectContactor(const Ray& ray, const Rectangle& rect, Vector2& point) {
    HOTFIX_HOOK(methods::BattleUtils::CalRayRectContactor, bool, ray, rect, point);
    point = Vector2::zero();
    float tMin = 0.0f;
    float tMax = 0.0f;
    // Only a cheap rejection: the range found here is overwritten by the second ClipBox.
    if (!ClipBox(ray.StartPos, ray.Dir, rect.GetAABB(), tMin, tMax)) {
        return false;
    }
    Vector2 start = World2LocalPos(ray.StartPos, rect.LeftBottom(), rect.XAxis(), rect.YAxis());
    // A direction is rotated but not shifted, hence the zero origin. The ray parameter therefore
    // means the same in both frames.
    Vector2 dir = World2LocalPos(ray.Dir, Vector2::zero(), rect.XAxis(), rect.YAxis());
    if (!ClipBox(start, dir, AABB{0.0f, 0.0f, rect.Width(), rect.Height()}, tMin, tMax) || tMax < 0.0f) {
        return false;
    }
    point = Local2WorldPos(start + tMin * dir, rect.LeftBottom(), rect.XAxis(), rect.YAxis());
    return true;
}

Vector2 BattleUtils::World2LocalPos(Vector2 v, Vector2 lcoalOrigin, Vector2 localAxisX, Vector2 localAxisY) {
    HOTFIX_HOOK(methods::BattleUtils::World2LocalPos, Vector2, v, lcoalOrigin, localAxisX, localAxisY);
    Vector2 offset = v - lcoalOrigin;
    // Local2WorldPos undoes this only when the axes are perpendicular and of length 1.
    return {Vector2::Dot(offset, localAxisX), Vector2::Dot(offset, localAxisY)};
}

Vector2 BattleUtils::Local2WorldPos(Vector2 v, Vector2 lcoalOrigin, Vector2 localAxisX, Vector2 localAxisY) {
    HOTFIX_HOOK(methods::BattleUtils::Local2WorldPos, Vector2, v, lcoalOrigin, localAxisX, localAxisY);
    return lcoalOrigin + v.x * localAxisX + v.y * localAxisY;
}

float BattleUtils::Max(float a, float b, float c, float d) {
    HOTFIX_HOOK(methods::BattleUtils::Max, float, a, b, c, d);
    return Mathf::Max(Mathf::Max(a, b), Mathf::Max(c, d));
}

float BattleUtils::Min(float a, float b, float c, float d) {
    HOTFIX_HOOK(methods::BattleUtils::Min, float, a, b, c, d);
    return Mathf::Min(Mathf::Min(a, b), Mathf::Min(c, d));
}

std::string BattleUtils::MillisecondsToMinutesSeconds(int64_t ms, int32_t timeScale) {
    HOTFIX_HOOK(methods::BattleUtils::MillisecondsToMinutesSeconds, std::string, ms, timeScale);
    int32_t seconds = 0;
    if (timeScale != 0) {
        // Both divisions drop the remainder: 125000 ms at scale 2 gives 62 seconds, shown as
        // "01:02". Minutes do not roll over into hours, so an hour reads "60:00".
        seconds = static_cast<int32_t>(ms) / 1000 / timeScale;
    }
    std::string text;
    AppendTwoDigits(text, seconds / 60);
    text += ':';
    AppendTwoDigits(text, seconds % 60);
    return text;
}

}  // namespace game
