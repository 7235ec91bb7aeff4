#include "battle/weapons/ReflectedBeam.h"

#include <array>
#include <cstdint>

#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "core/log/Log.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::movement {

namespace {

// Reflections before the last, straight segment.
constexpr int32_t kLastReflection = 3;

// The nearest shield the segment meets beyond its start: a shield the segment starts in
// or on (distance 0) is passed over. At most three hits are looked at.
const engine::RaycastHit2D* FirstShieldHit(engine::Vector2 origin, engine::Vector2 dir, float length,
                                           std::array<engine::RaycastHit2D, 3>& hits) {
    const int32_t count =
        engine::Physics2D::RaycastNonAlloc(origin, dir, hits, length, engine::LayerMask::GetMask({"Shield"}));
    for (int32_t i = 0; i < count; ++i) {
        if (hits[i].collider != nullptr && hits[i].distance > 0.0f) return &hits[i];
    }
    return nullptr;
}

}  // namespace

RectListShape_FanSheJiGuang* ReflectingLaserShape(ShapeBase* shape) {
    HOTFIX_HOOK(methods::ReflectedBeam::ReflectingLaserShape, RectListShape_FanSheJiGuang*, shape);
    auto* laserShape = dynamic_cast<RectListShape_FanSheJiGuang*>(shape);
    if (laserShape == nullptr) Log::err("反射激光Shape类型必须为4");
    return laserShape;
}

std::vector<engine::Vector2> ReflectedBeam(engine::Vector2 start, engine::Vector2 dir, float length,
                                           float& residualLength) {
    HOTFIX_HOOK(methods::ReflectedBeam::ReflectedBeam, std::vector<engine::Vector2>, start, dir, length,
                residualLength);
    residualLength = length;
    std::vector<engine::Vector2> points{start};
    engine::Vector2 origin = start;
    std::array<engine::RaycastHit2D, 3> hits;
    for (int32_t reflections = 0;; ++reflections) {
        const engine::RaycastHit2D* hit = FirstShieldHit(origin, dir, residualLength, hits);
        if (reflections > kLastReflection || hit == nullptr) {
            points.push_back(origin + dir * residualLength);
            break;
        }
        residualLength = residualLength - hit->distance;
        const engine::Vector2 n = hit->normal;
        // The same float result as dir - n (2 dir.n): doubling and negating are exact.
        dir = dir + n * ((dir.x * n.x + dir.y * n.y) * -2.0f);
        origin = hit->point;
        points.push_back(hit->point);
        if (!(residualLength > 0.0f)) break;
    }
    return points;
}

}  // namespace game::movement
