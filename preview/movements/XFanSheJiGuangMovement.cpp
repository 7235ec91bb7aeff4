/*
 * Keeps a reflecting beam attached to the bullet's muzzle by rebuilding its corner points in
 * GetPos. Init borrows the bullet's shape and takes the beam length from its height. The same
 * point list then feeds the hit shape and the laser view, so what is drawn matches what is hit,
 * and the muzzle point is returned as the bullet's position.
 */
#include "preview/movements/XFanSheJiGuangMovement.h"

#include <vector>

#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/ReflectedBeam.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

using Method = methods::XFanSheJiGuangMovement;

void XFanSheJiGuangMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    RectListShape_FanSheJiGuang* shape = movement::ReflectingLaserShape(bullet->Shape());
    // Returning early leaves m_Shape null, which GetPos takes as the sign to trace nothing; Clear
    // restores that null before the object is set up again.
    if (shape == nullptr) return;
    m_Shape = shape;
    m_TotalLength = shape->Height();
}

engine::Vector2 XFanSheJiGuangMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    if (m_Shape == nullptr) return m_Bullet->Pos();
    const engine::Vector2 start = MuzzlePoint(*m_Bullet);
    const std::vector<engine::Vector2> points =
        movement::ReflectedBeam(start, m_Bullet->Dir(), m_TotalLength, m_ResidualLength);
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
