#include "battle/weapons/HuoJianBezierMovement.h"

#include "battle/core/EFighterType.h"
#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "battle/weapons/SkillCaster.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::HuoJianBezierMovement;
using ChildMethod = methods::ChildHuoJianBezierMovement;

namespace {

// The facing between the two rotations that carry the up vector onto a and b, the
// rotations interpolated component-wise (the shorter way) and normalised.
engine::Vector2 TurnBetween(engine::Vector2 a, engine::Vector2 b, float t) {
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Quaternion from = engine::Quaternion::FromToRotation(up, engine::Vector3(a.x, a.y, 0.0f));
    const engine::Quaternion to = engine::Quaternion::FromToRotation(up, engine::Vector3(b.x, b.y, 0.0f));
    const engine::Vector3 turned = engine::Quaternion::Lerp(from, to, t) * up;
    return {turned.x, turned.y};
}

}  // namespace

void HuoJianBezierMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_BulletInitPos = bullet->Pos();
    m_TargetSrl = bullet->TargetSrl();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_NoTargetSpeed = m_MoveSpeed;
    m_CurTime = 0;
    if (!LockCurve()) return;
    engine::Vector2 origin;
    engine::Vector2 facing;
    BulgeFrame(origin, facing);
    const engine::Vector2 pos = bullet->Pos();
    m_Sign = (pos.x - origin.x) * facing.y - (pos.y - origin.y) * facing.x < 0.0f ? -1.0f : 1.0f;
    m_BezierCurveParams = moveData.BezierCurveParams;
    ChangeState(EState::Bezier);
}

void HuoJianBezierMovement::Init(IMovingBullet* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

engine::Vector2 HuoJianBezierMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    switch (m_State) {
        case EState::Aim:
        case EState::FixedDir: {
            const float speed = m_NoTargetSpeed > 0.0f ? m_NoTargetSpeed : m_MoveSpeed;
            m_NoTargetSpeed = speed;
            return movement::Advance(pos, m_Bullet->Dir(), speed, deltaTime);
        }
        case EState::Bezier: {
            if (!movement::IsSameFighter(m_Target, m_TargetSrl)) {
                ChangeState(EState::Aim);
                return pos;
            }
            const engine::Vector2 targetPos = m_Target->Pos();
            m_TargetPos = targetPos;
            if (m_CurTime >= m_BezierTotalTime) {
                ChangeState(EState::Aim);
                return targetPos;
            }
            m_CurTime = m_CurTime + deltaTime;
            engine::Vector2 p1, p2, p3, p4;
            GetBezierPositions(targetPos, p1, p2, p3, p4);
            const float t = static_cast<float>(m_CurTime) / static_cast<float>(m_BezierTotalTime);
            const engine::Vector2 q = movement::CubicBezierPoint(p1, p2, p3, p4, t);
            m_NoTargetSpeed = ((q - pos).magnitude() / static_cast<float>(deltaTime)) * 1000.0f;
            return q;
        }
        case EState::None: break;
    }
    return pos;
}

engine::Vector2 HuoJianBezierMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    if (m_State == EState::Aim) {
        if (m_CurTime < m_AimTotalTime) {
            m_CurTime = m_CurTime + deltaTime;
            const float t = static_cast<float>(m_CurTime) / static_cast<float>(m_AimTotalTime);
            return TurnBetween(m_AimStartDir, m_AimEndDir, t);
        }
        ChangeState(EState::FixedDir);
        return m_AimEndDir;
    }
    if (m_State == EState::Bezier) {
        m_CurTime = m_CurTime + deltaTime;
        const float t = static_cast<float>(m_CurTime) / static_cast<float>(m_BezierTotalTime);
        engine::Vector2 p1, p2, p3, p4;
        GetBezierPositions(movement::IsSameFighter(m_Target, m_TargetSrl) ? m_Target->Pos() : m_TargetPos, p1, p2,
                           p3, p4);
        return movement::CubicBezierTangent(p1, p2, p3, p4, t).normalized();
    }
    return m_AimEndDir;
}

void HuoJianBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    if (state == EState::Aim) {
        m_AimEndDir = (m_TargetPos - m_Bullet->Pos()).normalized();
        m_AimStartDir = m_Bullet->Dir();
        const float angle = movement::UnsignedAngle(m_AimStartDir, m_AimEndDir);
        m_AimTotalTime = m_AngleSpeed > 0.0f ? engine::Mathf::CeilToInt((angle / m_AngleSpeed) * 1000.0f) : 0;
        m_CurTime = 0;
    }
    m_State = state;
}

void HuoJianBezierMovement::GetBezierPositions(engine::Vector2 tp, engine::Vector2& p1, engine::Vector2& p2,
                                               engine::Vector2& p3, engine::Vector2& p4) {
    HOTFIX_HOOK(Method::GetBezierPositions, void, this, tp);
    engine::Vector2 origin;
    engine::Vector2 facing;
    BulgeFrame(origin, facing);
    const engine::Vector2 right(facing.y, -facing.x);
    const float dist = (m_Bullet->Pos() - tp).magnitude();
    p1 = m_BulletInitPos;
    p2 = m_BulletInitPos + ((right * (m_Sign * CurveParam(0)) + facing * CurveParam(1)) * dist);
    p3 = m_BulletInitPos + ((right * (m_Sign * CurveParam(2)) + facing * CurveParam(3)) * dist);
    p4 = tp;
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
    m_BezierCurveParams.reset();
    m_NoTargetSpeed = 0.0f;
    m_TargetPos = engine::Vector2::zero();
    m_State = EState::None;
    m_AimTotalTime = 0;
    m_AngleSpeed = 0.0f;
}

bool HuoJianBezierMovement::LockCurve() {
    HOTFIX_HOOK(Method::LockCurve, bool, this);
    m_Target = movement::FindFighter(m_TargetSrl);
    if (m_Target == nullptr) {
        FixDirection();
        m_State = EState::FixedDir;
        return false;
    }
    m_TargetPos = m_Target->Pos();
    const float distance = (m_TargetPos - m_Bullet->Pos()).magnitude();
    // A speed of 0 gives an infinite (or undefined) quotient: INT32_MIN, so the rocket is
    // put onto its target at its first step.
    m_BezierTotalTime = engine::Mathf::CeilToInt((distance / m_MoveSpeed) * 1000.0f);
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
    return m_BezierCurveParams && index < m_BezierCurveParams->size() ? (*m_BezierCurveParams)[index] : 0.0f;
}

void HuoJianBezierMovement::BulgeFrame(engine::Vector2& origin, engine::Vector2& facing) const {
    HOTFIX_HOOK(Method::BulgeFrame, void, const_cast<HuoJianBezierMovement*>(this));
    SkillCaster* caster = m_Bullet->Caster();
    if (caster == nullptr) {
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
    if (m_TargetSrl == 0) {
        ChangeState(EState::FixedDir);
        return;
    }
    if (!LockCurve()) return;
    const engine::Vector2 dir = bullet->Dir();
    m_AimStartDir = (m_TargetPos - bullet->Pos()).normalized();
    m_Sign = dir.x * m_AimStartDir.y - dir.y * m_AimStartDir.x < 0.0f ? -1.0f : 1.0f;
    m_BezierCurveParams = moveData.BezierCurveParams;
    ChangeState(EState::Bezier);
}

void ChildHuoJianBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(ChildMethod::ChangeState, void, this, state);
    if (state == EState::FixedDir) FixDirection();
    HuoJianBezierMovement::ChangeState(state);
}

}  // namespace game
