/*
 * Draws two kinds of laser that lengthen over a time worked out as distance divided by speed. In
 * both, GetPos adds the step to a clock in seconds, has GrownFraction turn clock and total time
 * into the share of the beam to show, publishes the two end points under the bullet's Srl and
 * returns the start. The start point is read afresh at each step, so the beam follows its weapon.
 */
#include "preview/movements/XLaserMovements.h"

#include <fmt/format.h>

#include "battle/core/RectShape.h"
#include "battle/weapons/BulletMovementData.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using PiercingMethod = methods::XChuanTouJiGuangMovement;
using ConnectingMethod = methods::XLianJieJiGuangMovement;
}  // namespace

void XChuanTouJiGuangMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(PiercingMethod::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_MoveSpeed = moveData.BulletMoveSpeed;
    ShapeBase* shape = bullet->Shape();
    // The type test has to come before the cast to RectShape below. Leaving here keeps m_HasLength
    // false, and GetPos then does not touch the clock or the beam.
    if (shape == nullptr || shape->ShapeType() != EShapeType::Rect) {
        Log::err(
            fmt::format("ShowSkillBattle: the piercing laser of bullet {0} needs a rectangle hit shape (track {1})",
                        bullet->Srl(), moveData.MoveID));
        return;
    }
    m_Length = static_cast<RectShape*>(shape)->GetGraphic().Height();
    // A length of 10 at speed 5 takes 2 seconds, which a clock fed with 16 ms steps approaches by
    // 0.016 at a time.
    m_TotalTime = m_Length / m_MoveSpeed;
    m_HasLength = true;
}

engine::Vector2 XChuanTouJiGuangMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(PiercingMethod::GetPos, engine::Vector2, this, deltaTime);
    if (!m_HasLength) return m_Bullet->Pos();
    m_CurTime = m_CurTime + static_cast<float>(deltaTime) * 0.001f;
    const engine::Vector2 start = MuzzlePoint(*m_Bullet);
    const float t = GrownFraction(m_CurTime, m_TotalTime);
    const engine::Vector2 end = start + (m_Bullet->Dir() * m_Length) * t;
    PublishBeam(m_Bullet->Srl(), start, end);
    return start;
}

void XChuanTouJiGuangMovement::Clear() {
    HOTFIX_HOOK(PiercingMethod::Clear, void, this);
    m_Bullet = nullptr;
    m_MoveSpeed = 0.0f;
    m_TotalTime = 0.0f;
    m_CurTime = 0.0f;
    m_Length = 0.0f;
    // Without this, a reused object whose next bullet has no rectangle shape would still try to
    // draw a beam.
    m_HasLength = false;
}

void XLianJieJiGuangMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(ConnectingMethod::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_TargetPos = ShowSkillBattle::kTargetPos;
    m_MoveSpeed = moveData.BulletMoveSpeed;
    // Must follow the lines above, since the growth time is computed from the bullet, the target
    // and the speed.
    ResetMove();
}

void XLianJieJiGuangMovement::ResetMove() {
    HOTFIX_HOOK(ConnectingMethod::ResetMove, void, this);
    m_TotalTime = (BarrelPos(*m_Bullet) - m_TargetPos).magnitude() / m_MoveSpeed;
    m_CurTime = 0.0f;
}

engine::Vector2 XLianJieJiGuangMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(ConnectingMethod::GetPos, engine::Vector2, this, deltaTime);
    UpdateMove(deltaTime);
    return BarrelPos(*m_Bullet);
}

void XLianJieJiGuangMovement::UpdateMove(int32_t deltaTime) {
    HOTFIX_HOOK(ConnectingMethod::UpdateMove, void, this, deltaTime);
    m_CurTime = m_CurTime + static_cast<float>(deltaTime) * 0.001f;
    const engine::Vector2 b = BarrelPos(*m_Bullet);
    const float t = GrownFraction(m_CurTime, m_TotalTime);
    // Scaling the line from the barrel's present place makes t = 0.5 end halfway to the target and
    // t = 1 end on it, wherever the barrel has moved.
    PublishBeam(m_Bullet->Srl(), b, b + (m_TargetPos - b) * t);
}

void XLianJieJiGuangMovement::Clear() {
    HOTFIX_HOOK(ConnectingMethod::Clear, void, this);
    m_Bullet = nullptr;
    m_MoveSpeed = 0.0f;
    m_TotalTime = 0.0f;
    m_CurTime = 0.0f;
    m_TargetPos = engine::Vector2::zero();
}

}  // namespace game::NerroBattle
