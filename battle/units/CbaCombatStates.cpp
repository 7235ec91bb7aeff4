/*
 * Steers the aircraft through patrol, pursuit and its breakaways. Patrol hands over to pursuit
 * when it finds a target, and pursuit fires along the nose and hands over to the breakaway named
 * by iAIType once the target is too near. The out-point breakaways go back to pursuit, or to
 * patrol when the target is gone; the Bezier one goes to patrol. The states share the plane, with
 * its attack target and its behaviour row, and pass nothing else to each other here.
 */
#include "battle/units/CbaCombatStates.h"

#include "battle/core/IFighter.h"
#include "battle/core/RandomUtils.h"
#include "battle/units/PlaneBase.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneStateMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// iAIType of the breakaways.
constexpr int32_t kTurnRound = 1;
constexpr int32_t kDirect = 2;
constexpr int32_t kBezier = 4;
// The nose must point at the target within this many degrees to fire.
constexpr float kFireAngle = 1.0f;

// Without a behaviour row the range is 0; no distance is below that, so pursuit then never breaks
// away.
float AvoidRange(const PlaneBase& form) { return form.AiConfig() ? form.AiConfig()->fAvoidRange : 0.0f; }
float OutRange(const PlaneBase& form) { return form.AiConfig() ? form.AiConfig()->fOutRange : 0.0f; }

}  // namespace

// CbaPatrolState

void CbaPatrolState::Enter() {
    HOTFIX_HOOK(methods::CbaPatrolState::Enter, void, this);
    PlaneBaseState::Enter();
    if (LandIfLanding()) {
        return;
    }
    // The old target is dropped before the search, so patrol goes on without one if nothing is
    // found.
    m_Plane->AttackTargetSrl = 0;
    if (FindEnemy()) {
        return;
    }
    NextPatrolPoint(m_targetPos);
}

void CbaPatrolState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::CbaPatrolState::Update, void, this, deltaTime);
    if (!m_Plane->CheckIsCanMove() || LandIfLanding()) {
        return;
    }
    PatrolToward(m_targetPos, deltaTime);
    // The search is made only while the plane has no existing target, and after the move, so it
    // starts from the new position.
    if (!m_Plane->CheckTargetSrlIsExist()) {
        FindEnemy();
    }
}

bool CbaPatrolState::FindEnemy() {
    HOTFIX_HOOK(methods::CbaPatrolState::FindEnemy, bool, this);
    // The least distance handed in is the one at which pursuit breaks away, so a chase does not
    // begin with a target that would end it at once.
    if (!FindAttackTarget(AvoidRange(*m_Plane))) {
        return false;
    }
    ChangeState("PursueEnemyState");
    return true;
}

void CbaPatrolState::Clear() {
    HOTFIX_HOOK(methods::CbaPatrolState::Clear, void, this);
    PlaneBaseState::Clear();
    m_targetPos = engine::Vector2::zero();
}

// CbaPursueEnemyState

void CbaPursueEnemyState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::CbaPursueEnemyState::Update, void, this, deltaTime);
    IFighter* target = PursueAttackTarget(deltaTime);
    if (target == nullptr) {
        return;
    }
    const engine::Vector2 toTarget = target->Pos() - m_Plane->Pos();
    // Inside this range the step ends in the switch whatever the type, so a plane that is too near
    // does not fire.
    if (toTarget.magnitude() < AvoidRange(*m_Plane)) {
        switch (m_Plane->AiConfig() ? m_Plane->AiConfig()->iAIType : 0) {
            case kBezier: ChangeState("BezierAvoidState"); return;
            case kDirect: ChangeState("DirectAvoidState"); return;
            case kTurnRound: ChangeState("TurnRoundAvoidState"); return;
            default: return;
        }
    }
    // Firing does not change the state: the chase goes on, and a later step can fire again as soon
    // as a skill allows it.
    if (engine::Vector2::Angle(toTarget, m_Plane->Dir()) < kFireAngle) {
        int32_t skillID = 0;
        SkillComponent* skills = m_Plane->GetSkillCmp();
        if (skills != nullptr && skills->TryGetValidSkillByTarget(*target, skillID)) {
            skills->UseSkillByID(skillID, target->Srl());
        }
    }
}

// CbaOutPointAvoidState

void CbaOutPointAvoidState::Enter() {
    HOTFIX_HOOK(methods::CbaOutPointAvoidState::Enter, void, this);
    PlaneBaseState::Enter();
    const IFighter* target = m_Plane->GetAttackTarget();
    const engine::Vector2 from = target != nullptr ? target->Pos() : m_Plane->Pos();
    // The line runs from the target through the plane, so the plane leaves on the side it is on.
    // With the target at (0, 0), the plane at (3, 0) and fOutRange 10 the point is (10, 0), before
    // clamping to the activity range.
    m_OutPoint = ClampToActivityRange(from + (m_Plane->Pos() - from).normalized() * OutRange(*m_Plane));
    m_Plane->MovePath()->SetTargetPos(m_OutPoint);
}

void CbaOutPointAvoidState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::CbaOutPointAvoidState::Update, void, this, deltaTime);
    if (FrozenByLimitMove() && !m_Plane->CheckIsCanMove()) {
        return;
    }
    if (!m_Plane->CheckTargetSrlIsExist()) {
        ChangeState("PatrolState");
        return;
    }
    MoveToward(m_OutPoint, deltaTime, m_Plane->OutSpeed());
    // The target is tested again after the move; if it has gone by then, the next Update changes
    // to patrol.
    if ((CheckReachTargetPos(m_OutPoint) || CheckOutOutRange()) && m_Plane->CheckTargetSrlIsExist()) {
        ChangeState("PursueEnemyState");
    }
}

void CbaOutPointAvoidState::Clear() {
    HOTFIX_HOOK(methods::CbaOutPointAvoidState::Clear, void, this);
    PlaneBaseState::Clear();
    m_OutPoint = engine::Vector2::zero();
}

// BezierAvoidState

engine::Vector2 BezierAvoidState::AvoidPoint() const {
    const float side = RandomUtils::Random01() > 0.5f ? 1.0f : -1.0f;
    const std::vector<int32_t>* angles =
        m_Plane->AiConfig() && m_Plane->AiConfig()->iListAvoidAngle ? &*m_Plane->AiConfig()->iListAvoidAngle : nullptr;
    const float from = angles != nullptr && angles->size() > 0 ? static_cast<float>((*angles)[0]) : 0.0f;
    const float to = angles != nullptr && angles->size() > 1 ? static_cast<float>((*angles)[1]) : 0.0f;
    // With one entry in the list the draw lies between that angle and 0; with none the angle is 0,
    // straight along the nose.
    const float angle = RandomUtils::RandomRange(from, to);
    const engine::Vector2 off = RotateByDegrees(m_Plane->Dir(), side * angle);
    const IFighter* target = m_Plane->GetAttackTarget();
    const engine::Vector2 at = target != nullptr ? target->Pos() : m_Plane->Pos();
    // The direction comes from the plane's nose but the circle lies around the target, so a plane
    // flying at its target passes it. Clamping can bring the point nearer.
    return ClampToActivityRange(at + off * OutRange(*m_Plane));
}

void BezierAvoidState::Enter() {
    HOTFIX_HOOK(methods::BezierAvoidState::Enter, void, this);
    PlaneBaseState::Enter();
    const engine::Vector2 pos = m_Plane->Pos();
    m_AvoidPos = AvoidPoint();
    m_CurTime = 0;
    // Milliseconds for the straight line: 50 units at speed 20 give 2500. The curve is at least as
    // long as that line, so the average speed on it is OutSpeed or more, apart from rounding.
    m_BezierTotalTime = engine::Mathf::CeilToInt((pos - m_AvoidPos).magnitude() / m_Plane->OutSpeed() * 1000.0f);
    const std::vector<float>* params =
        m_Plane->AiConfig() && m_Plane->AiConfig()->fListAvoidParam ? &*m_Plane->AiConfig()->fListAvoidParam : nullptr;
    for (std::size_t i = 0; i < m_BezierCurveParams.size(); ++i) {
        m_BezierCurveParams[i] = params != nullptr && i < params->size() ? (*params)[i] : 0.0f;
    }
    const engine::Vector2 u = (m_AvoidPos - pos).normalized();
    // u points to the away point and n is u turned 90 degrees clockwise; e picks the side of that
    // line the nose is on, so the curve bends the way the plane is already heading.
    const engine::Vector2 n(u.y, -u.x);
    const float e = engine::Vector2::Dot(m_Plane->Dir(), n) >= 0.0f ? 1.0f : -1.0f;
    const float distance = (pos - m_AvoidPos).magnitude();
    const auto& c = m_BezierCurveParams;
    m_P1 = pos;
    // The parameters are shares of the distance, so the shape scales with it. From (0, 0) to (0,
    // 10) with the nose to the right, 0.5 and 0.2 put this point at (5, 2).
    m_P2 = pos + (n * (e * c[0]) + u * c[1]) * distance;
    m_P3 = pos + (n * (e * c[2]) + u * c[3]) * distance;
    m_P4 = m_AvoidPos;
}

void BezierAvoidState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::BezierAvoidState::Update, void, this, deltaTime);
    if (!m_Plane->CheckIsCanMove()) {
        return;
    }
    // A swing of no length (the away point on the plane) ends at once: it has no curve to fly.
    if (m_BezierTotalTime < m_CurTime || m_BezierTotalTime <= 0) {
        ChangeState("PatrolState");
        return;
    }
    m_CurTime += deltaTime;
    const float t = static_cast<float>(m_CurTime) / static_cast<float>(m_BezierTotalTime);
    const float s = 1.0f - t;
    // The cubic Bezier weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8 for the four
    // points in order.
    const engine::Vector2 pos =
        (m_P3 * (3.0f * t * t * s) + (m_P1 * (s * s * s) + m_P2 * (3.0f * t * s * s))) + m_P4 * (t * t * t);
    // The derivative of the curve, used as heading. At t = 0 it is 3 * (P2 - P1), so the second
    // point sets the direction in which the swing starts.
    const engine::Vector2 dir =
        ((m_P3 * (t * (2.0f - 3.0f * t)) + (m_P2 * (s * (1.0f - 3.0f * t)) - m_P1 * (s * s))) + m_P4 * (t * t)) * 3.0f;
    SetEntityPos(pos);
    SetEntityDir(dir.normalized());
}

}  // namespace game
