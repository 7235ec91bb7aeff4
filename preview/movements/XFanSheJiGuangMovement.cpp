#include "preview/movements/XFanSheJiGuangMovement.h"

#include <array>
#include <vector>

#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "battle/weapons/BulletMovementData.h"
#include "core/log/Log.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {

using Method = methods::XFanSheJiGuangMovement;

// Reflections before the last, straight segment.
constexpr int32_t kLastReflection = 3;

// The first of at most three shield hits along the segment that lies beyond its start:
// a shield the segment starts on (distance 0) is passed over.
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

void XFanSheJiGuangMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    auto* shape = dynamic_cast<RectListShape_FanSheJiGuang*>(bullet->Shape());
    if (shape == nullptr) {
        Log::err("反射激光Shape类型必须为4");
        return;
    }
    m_Shape = shape;
    m_TotalLength = shape->Height();
}

engine::Vector2 XFanSheJiGuangMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    if (m_Shape == nullptr) return m_Bullet->Pos();
    const engine::Vector2 start = MuzzlePoint(*m_Bullet);
    engine::Vector2 dir = m_Bullet->Dir();
    m_ResidualLength = m_TotalLength;
    std::vector<engine::Vector2> points{start};
    engine::Vector2 origin = start;
    std::array<engine::RaycastHit2D, 3> hits;
    for (int32_t bounces = 0;; ++bounces) {
        const engine::RaycastHit2D* hit = FirstShieldHit(origin, dir, m_ResidualLength, hits);
        if (hit == nullptr || bounces > kLastReflection) {
            points.push_back(origin + dir * m_ResidualLength);
            break;
        }
        m_ResidualLength = m_ResidualLength - hit->distance;
        origin = hit->point;
        const engine::Vector2 n = hit->normal;
        dir = dir - n * (2.0f * engine::Vector2::Dot(dir, n));
        points.push_back(hit->point);
        if (!(m_ResidualLength > 0.0f)) break;
    }
    m_Shape->Change(points);
    PublishBeam(m_Bullet->Srl(), points);
    return start;
}

void XFanSheJiGuangMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_TotalLength = 0.0f;
    m_ResidualLength = 0.0f;
    m_Bullet = nullptr;
    m_Shape = nullptr;
}

}  // namespace game::NerroBattle
