/*
 * Flies both Bezier rockets through a state machine whose step arithmetic sits in
 * BezierRocketSteps, while the classes here supply the start values, the curve's frame and the
 * target lookups. Init locks the target and times the curve before ChangeState enters the first
 * state; GetPos and GetDir then work on the same clock and state fields. After the lock the target
 * pointer is followed only behind IsSameFighter, and m_TargetPos stands in for a fighter that is
 * gone.
 */
#include "battle/weapons/HuoJianBezierMovement.h"

#include "battle/core/EFighterType.h"
#include "battle/core/IFighter.h"
#include "battle/weapons/BezierRocketSteps.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "battle/weapons/SkillCaster.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::HuoJianBezierMovement;
using ChildMethod = methods::ChildHuoJianBezierMovement;

void HuoJianBezierMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_BulletInitPos = bullet->Pos();
    m_TargetSrl = bullet->TargetSrl();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_NoTargetSpeed = m_MoveSpeed;
    m_CurTime = 0;
    // On failure LockCurve has already put the rocket into FixedDir, so entering Bezier below
    // would override that with a curve that has no target.
    if (!LockCurve()) return;
    engine::Vector2 origin;
    engine::Vector2 facing;
    BulgeFrame(origin, facing);
    const engine::Vector2 pos = bullet->Pos();
    // The sign of a cross product tells the side: with origin (0,0) and facing (0,1), a start at
    // (1,0) gives 1 and so +1, a start at (-1,0) gives -1. A start exactly on the facing line
    // gives 0 and counts as +1.
    m_Sign = (pos.x - origin.x) * facing.y - (pos.y - origin.y) * facing.x < 0.0f ? -1.0f : 1.0f;
    m_BezierCurveParams = moveData.BezierCurveParams;
    ChangeState(EState::Bezier);
}

void HuoJianBezierMovement::Init(IMovingBullet* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

engine::Vector2 HuoJianBezierMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    // The callback also stores the position it reports, so once the target is lost m_TargetPos
    // still holds where it was last seen. An empty result tells the step code that the target is
    // gone.
    return movement::BezierRocketSteps::Pos(*this, pos, deltaTime, [this]() -> std::optional<engine::Vector2> {
        if (!movement::IsSameFighter(m_Target, m_TargetSrl)) return std::nullopt;
        m_TargetPos = m_Target->Pos();
        return m_TargetPos;
    });
}

engine::Vector2 HuoJianBezierMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    // Unlike the callback in GetPos, this one reads the live position without storing it and falls
    // back to the stored one.
    return movement::BezierRocketSteps::Dir(*this, deltaTime, [this] {
        return movement::IsSameFighter(m_Target, m_TargetSrl) ? m_Target->Pos() : m_TargetPos;
    });
}

void HuoJianBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    movement::BezierRocketSteps::Enter(*this, state);
}

void HuoJianBezierMovement::GetBezierPositions(engine::Vector2 tp, engine::Vector2& p1, engine::Vector2& p2,
                                               engine::Vector2& p3, engine::Vector2& p4) {
    HOTFIX_HOOK(Method::GetBezierPositions, void, this, tp);
    engine::Vector2 origin;
    engine::Vector2 facing;
    BulgeFrame(origin, facing);
    const float k[4] = {CurveParam(0), CurveParam(1), CurveParam(2), CurveParam(3)};
    // The curve keeps its start at m_BulletInitPos, but the distance is taken from the bullet's
    // present position: 10 when it is 10 units from tp, 4 when it is 4 units away. The control
    // points therefore shift during the flight even if the target stands still.
    movement::BezierControlPoints(m_BulletInitPos, facing, m_Sign, k, (m_Bullet->Pos() - tp).magnitude(), tp, p1, p2,
                                  p3, p4);
}

void HuoJianBezierMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Bullet = nullptr;
    m_BezierTotalTime = 0;
    m_CurTime = 0;
    m_TargetSrl = 0;
    m_Target = nullptr;
    m_AimStartDir = engine::Vector2::zero();
    m_AimEndDir = engine::Vector2::zero();
    m_BulletInitPos = engine::Vector2::zero();
    m_MoveSpeed = 0.0f;
    m_Sign = 1.0f;
    // Gives up this rocket's share of the parameter list, so an idle pooled object does not keep
    // it alive.
    m_BezierCurveParams.reset();
    m_NoTargetSpeed = 0.0f;
    m_TargetPos = engine::Vector2::zero();
    m_State = EState::None;
    m_AimTotalTime = 0;
    m_AngleSpeed = 0.0f;
}

// The bullet, the target serial and the speed must be set before this call. The time is based on
// the straight distance to the target, not on the length of the bulging curve.
bool HuoJianBezierMovement::LockCurve() {
    HOTFIX_HOOK(Method::LockCurve, bool, this);
    m_Target = movement::FindFighter(m_TargetSrl);
    if (m_Target == nullptr) {
        FixDirection();
        // Set directly, without ChangeState and its entry code, which is why FixDirection has to
        // be called by hand first.
        m_State = EState::FixedDir;
        return false;
    }
    m_TargetPos = m_Target->Pos();
    m_BezierTotalTime = movement::CurveTime((m_TargetPos - m_Bullet->Pos()).magnitude(), m_MoveSpeed);
    return true;
}

void HuoJianBezierMovement::FixDirection() {
    HOTFIX_HOOK(Method::FixDirection, void, this);
    m_AimStartDir = m_Bullet->Dir();
    m_AimEndDir = m_AimStartDir;
    m_AimTotalTime = 0;
    m_CurTime = 0;
}

float HuoJianBezierMovement::CurveParam(std::size_t index) const {
    HOTFIX_HOOK(Method::CurveParam, float, const_cast<HuoJianBezierMovement*>(this), static_cast<int32_t>(index));
    // Also 0 while no list is held, so with a list of two entries the indices 2 and 3 add no
    // bulge.
    return m_BezierCurveParams && index < m_BezierCurveParams->size() ? (*m_BezierCurveParams)[index] : 0.0f;
}

void HuoJianBezierMovement::BulgeFrame(engine::Vector2& origin, engine::Vector2& facing) const {
    HOTFIX_HOOK(Method::BulgeFrame, void, const_cast<HuoJianBezierMovement*>(this));
    SkillCaster* caster = m_Bullet->Caster();
    if (caster == nullptr) {
        // Seen from Init, the bullet stands exactly on this origin, so the cross product there is
        // 0 and the sign becomes +1.
        origin = m_BulletInitPos;
        facing = engine::Vector2::up();
    } else if (caster->FighterType() == EFighterType::Cannon) {
        caster->GetAirShipPosAndDir(origin, facing);
    } else {
        origin = caster->GetPos();
        facing = caster->GetDir();
    }
}

void ChildHuoJianBezierMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(ChildMethod::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_BulletInitPos = bullet->Pos();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_NoTargetSpeed = m_MoveSpeed;
    m_CurTime = 0;
    m_TargetSrl = bullet->TargetSrl();
    // Serial 0 means no target was ever given, and the lookup is skipped. A serial that is set but
    // no longer registered is caught by LockCurve below, with the same straight flight.
    if (m_TargetSrl == 0) {
        ChangeState(EState::FixedDir);
        return;
    }
    if (!LockCurve()) return;
    const engine::Vector2 dir = bullet->Dir();
    m_AimStartDir = (m_TargetPos - bullet->Pos()).normalized();
    // Compares the start direction with the line toward the target, which m_AimStartDir holds
    // here: direction (0,1) and line (1,0) give -1, line (-1,0) gives +1. LockCurve must have run,
    // because it fills m_TargetPos.
    m_Sign = dir.x * m_AimStartDir.y - dir.y * m_AimStartDir.x < 0.0f ? -1.0f : 1.0f;
    m_BezierCurveParams = moveData.BezierCurveParams;
    ChangeState(EState::Bezier);
}

void ChildHuoJianBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(ChildMethod::ChangeState, void, this, state);
    // Runs before the base enters the state, so that entry finds both aim directions already on
    // the bullet's current facing.
    if (state == EState::FixedDir) FixDirection();
    HuoJianBezierMovement::ChangeState(state);
}

}  // namespace game
