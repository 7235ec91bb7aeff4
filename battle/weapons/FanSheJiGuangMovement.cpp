/*
 * Keeps a mirrored laser attached to its barrel by tracing the whole beam again on every GetPos
 * call. Init takes the shape and its length, and GetPos passes the traced points first to that
 * shape and then to the presenter.
 */
#include "battle/weapons/FanSheJiGuangMovement.h"

#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/ReflectedBeam.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::FanSheJiGuangMovement;

void FanSheJiGuangMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    // Stored before the shape test, because GetPos falls back on the bullet's own position when
    // there is no shape.
    m_Bullet = bullet;
    RectListShape_FanSheJiGuang* shape = movement::ReflectingLaserShape(bullet->Shape());
    if (shape == nullptr) return;
    m_Shape = shape;
    m_TotalLength = shape->Height();
}

engine::Vector2 FanSheJiGuangMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    if (m_Shape == nullptr) return m_Bullet->Pos();
    const engine::Vector2 start = movement::BarrelPoint(*m_Bullet);
    const std::vector<engine::Vector2> points =
        movement::ReflectedBeam(start, m_Bullet->Dir(), m_TotalLength, m_ResidualLength);
    m_Shape->Change(points);
    // The hit shape is already updated here, so it does not depend on a presenter being present.
    if (PresenterBridge* bridge = AirShipBattleMgr::Instance().GetPresenterBridge()) {
        bridge->Run(EBattleFieldPresenterFunc::BulletJiGuangSyncPos_FanShe, m_Bullet->Srl(), points);
    }
    return start;
}

// Init must run again before GetPos, since even the path without a shape reads m_Bullet.
void FanSheJiGuangMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_TotalLength = 0.0f;
    m_ResidualLength = 0.0f;
    m_Bullet = nullptr;
    m_Shape = nullptr;
}

}  // namespace game
