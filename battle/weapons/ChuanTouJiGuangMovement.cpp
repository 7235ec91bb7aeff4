/*
 * Drives a beam that is anchored at the barrel and stretches out along the bullet's facing. Init
 * takes the beam length from the rectangle's height and derives the growth time from the speed.
 * Each GetPos advances the clock, sends the start and the current tip to the presenter, and sets
 * the hit rectangle to the full length.
 */
#include "battle/weapons/ChuanTouJiGuangMovement.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RectShape.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ChuanTouJiGuangMovement;

void ChuanTouJiGuangMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_MoveSpeed = moveData.GetMoveSpeed();
    ShapeBase* shape = bullet->Shape();
    // The type test makes the static_cast below valid. On failure m_Shape stays null, which GetPos
    // takes as the sign to leave the bullet in place.
    if (shape == nullptr || shape->ShapeType() != EShapeType::Rect) {
        Log::err(fmt::format("piercing laser of bullet {0} needs a rectangle hit shape (track {1})", bullet->Srl(),
                             moveData.MoveID));
        return;
    }
    m_Shape = static_cast<RectShape*>(shape);
    m_Length = m_Shape->GetGraphic().Height();
    // Length 20 at speed 40 takes 0.5 s; after a first step of 250 ms, grown is 0.5 and the tip is
    // 10 units out.
    m_TotalTime = m_Length / m_MoveSpeed;
}

engine::Vector2 ChuanTouJiGuangMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    if (m_Shape == nullptr) return m_Bullet->Pos();
    const engine::Vector2 start = movement::BarrelPoint(*m_Bullet);
    m_CurTime = static_cast<float>(deltaTime) * 0.001f + m_CurTime;
    const engine::Vector2 dir = m_Bullet->Dir();
    // The clock keeps running past m_TotalTime, so the clamp is what stops the tip at the end
    // point.
    const float grown = engine::Mathf::Clamp(m_CurTime / m_TotalTime, 0.0f, 1.0f);
    const engine::Vector2 end(start.x + dir.x * m_Length, start.y + dir.y * m_Length);
    const engine::Vector2 tip = start + (end - start) * grown;
    if (PresenterBridge* bridge = AirShipBattleMgr::Instance().GetPresenterBridge()) {
        bridge->Run(EBattleFieldPresenterFunc::BulletJiGuangSyncPos, m_Bullet->Srl(), start, tip);
    }
    // Uses end, not tip: hits reach the full length while the drawn beam is still growing.
    m_Shape->SetHeight((start - end).magnitude());
    m_Shape->SetDir(dir);
    movement::RefreshGrid(*m_Bullet);
    return start;
}

void ChuanTouJiGuangMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Bullet = nullptr;
    m_MoveSpeed = 0.0f;
    m_TotalTime = 0.0f;
    m_CurTime = 0.0f;
    m_Length = 0.0f;
    m_Shape = nullptr;
}

}  // namespace game
