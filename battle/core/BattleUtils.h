#pragma once

// The static tests of the battle plane on which the hit shapes, the registry's queries
// and the spatial grid rest. Pure computation in single precision.

#include <cstdint>
#include <span>
#include <string>

#include "battle/core/AABB.h"
#include "battle/core/Circle.h"
#include "battle/core/Ray.h"
#include "battle/core/Rectangle.h"
#include "battle/core/Sector.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class BattleUtils {
public:
    BattleUtils() = delete;

    // Boxes that only touch overlap.
    static bool CheckAABB(const AABB& a, const AABB& b);
    static bool CheckCircleInCircle(const Circle& c1, const Circle& c2);
    // A circle of radius 0.5 or less counts as its centre point.
    static bool CheckCircleInRect(const Circle& circle, const Rectangle& rect);
    // Separating axes: the two axes of each rectangle.
    static bool CheckRectInRect(const Rectangle& r1, const Rectangle& r2);
    // Winding number: inside when it is not 0. Edges run from each vertex to the next and
    // from the last back to the first.
    static bool IsPointInPolygon(engine::Vector2 point, std::span<const engine::Vector2> polygon);
    // Points on an edge, the apex among them, are inside.
    static bool CheckPointInSector(const Sector& sector, engine::Vector2 point);

    // The first contact of the ray with the circle (the exit point when the ray starts
    // inside). Without a contact the point is zero.
    static bool CalRayCircleContactor(const Ray& ray, const Circle& circle, engine::Vector2& point);
    // Where the ray's line enters the rectangle, which may lie behind the start when the
    // ray starts inside. A rectangle wholly behind the start is no contact, and neither
    // is a miss; the point is then zero.
    static bool CalRayRectContactor(const Ray& ray, const Rectangle& rect, engine::Vector2& point);

    static engine::Vector2 World2LocalPos(engine::Vector2 v, engine::Vector2 lcoalOrigin, engine::Vector2 localAxisX,
                                          engine::Vector2 localAxisY);
    static engine::Vector2 Local2WorldPos(engine::Vector2 v, engine::Vector2 lcoalOrigin, engine::Vector2 localAxisX,
                                          engine::Vector2 localAxisY);

    static float Max(float a, float b, float c, float d);
    static float Min(float a, float b, float c, float d);

    // "mm:ss" of the whole seconds of ms (cut to 32 bits) / 1000 / timeScale; a time scale
    // of 0 gives "00:00".
    static std::string MillisecondsToMinutesSeconds(int64_t ms, int32_t timeScale);
};

}  // namespace game
