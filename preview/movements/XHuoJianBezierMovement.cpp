#include "preview/movements/XHuoJianBezierMovement.h"

#include "battle/core/EFighterType.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {

using Method = methods::XHuoJianBezierMovement;
using ChildMethod = methods::XChildHuoJianBezierMovement;

// The up axis turned by the rotation between the two that carry it onto a and onto b,
// interpolated by t (clamped) component-wise the shorter way and renormalised.
engine::Vector2 TurnBetween(engine::Vector2 a, engine::Vector2 b, float t) {
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Quaternion from = engine::Quaternion::FromToRotation(up, engine::Vector3(a.x, a.y, 0.0f));
    const engine::Quaternion to = engine::Quaternion::FromToRotation(up, engine::Vector3(b.x, b.y, 0.0f));
    const engine::Vector3 turned = engine::Quaternion::Lerp(from, to, t) * up;
    return {turned.x, turned.y};
}

}  // namespace

void XHuoJianBezierMovement::InitCurve(const BulletMovementData& moveData, XBulletLogic* bullet, float speed,
                                       engine::Vector2 target) {
    HOTFIX_HOOK(Method::InitCurve, void, this, const_cast<BulletMovementData*>(&moveData), bullet, speed, target);
    m_Bullet = bullet;
    const engine::Vector2 p = bullet->Pos();
    m_BulletInitPos = p;
    m_TargetPos = target;
    m_AimStartDir = (m_TargetPos - p).normalized();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_MoveSpeed = speed;
    // A speed of 0 makes the quotient infinite: INT32_MIN, so the first step puts the
    // rocket on its target point.
    m_BezierTotalTime = engine::Mathf::CeilToInt(((m_TargetPos - p).magnitude() / m_MoveSpeed) * 1000.0f);
    m_CurTime = 0;
    m_NoTargetSpeed = speed;
    m_BezierCurveParams = moveData.BezierCurveParams;
}

void XHuoJianBezierMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    InitCurve(moveData, bullet, moveData.BulletMoveSpeed, ShowSkillBattle::kHuoJianBezierTargetPos);
    const engine::Vector2 p = bullet->Pos();
    XSkillCaster* caster = bullet->Caster();
    const engine::Vector2 c = caster != nullptr ? caster->GetPos() : p;
    const engine::Vector2 f = caster != nullptr ? caster->GetDir() : engine::Vector2::up();
    m_Sign = (p.x - c.x) * f.y - (p.y - c.y) * f.x < 0.0f ? -1.0f : 1.0f;
    ChangeState(EState::Bezier);
}

void XHuoJianBezierMovement::Init(XBulletLogic* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

engine::Vector2 XHuoJianBezierMovement::GetPos(int32_t deltaTime) {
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
            if (m_CurTime >= m_BezierTotalTime) {
                ChangeState(EState::Aim);
                return m_TargetPos;
            }
            m_CurTime = m_CurTime + deltaTime;
            const float t = static_cast<float>(m_CurTime) / static_cast<float>(m_BezierTotalTime);
            engine::Vector2 p0, p1, p2, p3;
            GetBezierPositions(m_TargetPos, p0, p1, p2, p3);
            const engine::Vector2 b = movement::CubicBezierPoint(p0, p1, p2, p3, t);
            m_NoTargetSpeed = ((b - pos).magnitude() / static_cast<float>(deltaTime)) * 1000.0f;
            return b;
        }
        case EState::None: break;
    }
    return pos;
}

engine::Vector2 XHuoJianBezierMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    if (m_State == EState::Aim) {
        if (m_CurTime < m_AimTotalTime) {
            m_CurTime = m_CurTime + deltaTime;
            const float a = static_cast<float>(m_CurTime) / static_cast<float>(m_AimTotalTime);
            return TurnBetween(m_AimStartDir, m_AimEndDir, a);
        }
        ChangeState(EState::FixedDir);
        return m_AimEndDir;
    }
    if (m_State == EState::Bezier) {
        m_CurTime = m_CurTime + deltaTime;
        const float t = static_cast<float>(m_CurTime) / static_cast<float>(m_BezierTotalTime);
        engine::Vector2 p0, p1, p2, p3;
        GetBezierPositions(m_TargetPos, p0, p1, p2, p3);
        return movement::CubicBezierTangent(p0, p1, p2, p3, t).normalized();
    }
    return m_AimEndDir;
}

void XHuoJianBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    if (state == EState::Aim) {
        m_AimEndDir = (m_TargetPos - m_Bullet->Pos()).normalized();
        m_AimStartDir = m_Bullet->Dir();
        const float angle = movement::UnsignedAngle(m_AimEndDir, m_AimStartDir);
        m_AimTotalTime = m_AngleSpeed > 0.0f ? engine::Mathf::CeilToInt((angle / m_AngleSpeed) * 1000.0f) : 0;
        m_CurTime = 0;
    }
    m_State = state;
}

void XHuoJianBezierMovement::GetBezierPositions(engine::Vector2 target, engine::Vector2& p0, engine::Vector2& p1,
                                                engine::Vector2& p2, engine::Vector2& p3) {
    HOTFIX_HOOK(Method::GetBezierPositions, void, this, target);
    const engine::Vector2 f = BezierFacing();
    const engine::Vector2 r(f.y, -f.x);
    const float d = (m_Bullet->Pos() - target).magnitude();
    p0 = m_BulletInitPos;
    p1 = m_BulletInitPos + ((r * (m_Sign * CurveParam(0)) + f * CurveParam(1)) * d);
    p2 = m_BulletInitPos + ((r * (m_Sign * CurveParam(2)) + f * CurveParam(3)) * d);
    p3 = target;
}

engine::Vector2 XHuoJianBezierMovement::BezierFacing() {
    HOTFIX_HOOK(Method::BezierFacing, engine::Vector2, this);
    XSkillCaster* caster = m_Bullet->Caster();
    return caster != nullptr ? caster->GetDir() : engine::Vector2::up();
}

float XHuoJianBezierMovement::CurveParam(std::size_t index) {
    HOTFIX_HOOK(Method::CurveParam, float, this, static_cast<int32_t>(index));
    return m_BezierCurveParams && index < m_BezierCurveParams->size() ? (*m_BezierCurveParams)[index] : 0.0f;
}

void XHuoJianBezierMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Bullet = nullptr;
    m_BezierTotalTime = 0;
    m_CurTime = 0;
    m_AimStartDir = engine::Vector2::zero();
    m_AimEndDir = engine::Vector2::zero();
    m_BulletInitPos = engine::Vector2::zero();
    m_MoveSpeed = 0.0f;
    m_Sign = 1.0f;
    m_BezierCurveParams.reset();
    m_TargetPos = engine::Vector2::zero();
    m_State = EState::None;
    m_AimTotalTime = 0;
    m_AngleSpeed = 0.0f;
}

void XChildHuoJianBezierMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(ChildMethod::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    InitCurve(moveData, bullet, DrawMoveSpeed(moveData), ShowSkillBattle::kTargetPos);
    const engine::Vector2 v = bullet->Dir();
    const engine::Vector2 a = m_AimStartDir;
    m_Sign = v.x * a.y - v.y * a.x < 0.0f ? -1.0f : 1.0f;
    ChangeState(EState::Bezier);
}

void XChildHuoJianBezierMovement::ChangeState(EState state) {
    HOTFIX_HOOK(ChildMethod::ChangeState, void, this, state);
    if (state == EState::FixedDir) {
        m_AimStartDir = m_Bullet->Dir();
        m_AimEndDir = m_AimStartDir;
        m_AimTotalTime = 0;
        m_CurTime = 0;
    }
    XHuoJianBezierMovement::ChangeState(state);
}

engine::Vector2 XChildHuoJianBezierMovement::BezierFacing() {
    HOTFIX_HOOK(ChildMethod::BezierFacing, engine::Vector2, this);
    XSkillCaster* caster = m_Bullet->Caster();
    if (caster != nullptr && caster->FighterType() == EFighterType::Cannon) return caster->GetAirShipDir();
    return XHuoJianBezierMovement::BezierFacing();
}

}  // namespace game::NerroBattle
