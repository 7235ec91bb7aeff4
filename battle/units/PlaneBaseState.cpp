/*
 * Supplies the steps that the states of both plane forms build on: binding the form, moving it,
 * patrolling, pursuing and picking a target. Enter must run first, because it sets m_Plane, which
 * the movement and target helpers use without a null check. Movement goes through MoveToward,
 * which takes position and facing from the form's steering objects and applies them through the
 * form. Some helpers switch the state themselves and report it by their result, so the calling
 * state must then return at once.
 */
#include "battle/units/PlaneBaseState.h"

#include "battle/core/AIFSMMgrBase.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/SceneLogicCtrl.h"
#include "battle/units/PlaneBase.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneStateMethodNumbers.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::PlaneBaseState;

constexpr int32_t kRunwayBuffId = 1;
constexpr float kReachDistance = 2.0f;

}  // namespace

void PlaneBaseState::Enter() {
    HOTFIX_HOOK(Method::Enter, void, this);
    PlaneLogic* plane = Plane();
    // Plane() on the state gives the PlaneLogic, while Plane() on that gives its current form. The
    // form is bound again at each Enter because the plane can switch forms between states.
    m_Plane = plane != nullptr ? plane->Plane() : nullptr;
}

void PlaneBaseState::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    AIFSMBase::Clear();
    m_Plane = nullptr;
}

// Null when there is no owner or the owner is not a PlaneLogic.
PlaneLogic* PlaneBaseState::Plane() const { return dynamic_cast<PlaneLogic*>(m_Owner); }

void PlaneBaseState::SetEntityPos(engine::Vector2 position) {
    HOTFIX_HOOK(Method::SetEntityPos, void, this, position);
    m_Plane->SetPos(position);
}

void PlaneBaseState::SetEntityDir(engine::Vector2 direction) {
    HOTFIX_HOOK(Method::SetEntityDir, void, this, direction);
    m_Plane->SetDir(direction);
}

bool PlaneBaseState::CheckReachTargetPos(engine::Vector2 position) const {
    HOTFIX_HOOK(Method::CheckReachTargetPos, bool, const_cast<PlaneBaseState*>(this), position);
    return engine::Vector2::Distance(m_Plane->Pos(), position) < kReachDistance;
}

bool PlaneBaseState::CheckOutOutRange() const {
    HOTFIX_HOOK(Method::CheckOutOutRange, bool, const_cast<PlaneBaseState*>(this));
    const IFighter* target = m_Plane->GetAttackTarget();
    // Without a behaviour row the range is 0, so a target at any distance above 0 is out of range.
    // Without a target the answer is false, so false does not prove that one is near.
    const float outRange = m_Plane->AiConfig() ? m_Plane->AiConfig()->fOutRange : 0.0f;
    return target != nullptr && engine::Vector2::Distance(m_Plane->Pos(), target->Pos()) > outRange;
}

// The name must be one that the running machine registered in RegisterStates.
void PlaneBaseState::ChangeState(const char* stateName) { m_StateManager->ChangeState(stateName); }

void PlaneBaseState::MoveToward(engine::Vector2 point, int32_t deltaTime, float speed) {
    HOTFIX_HOOK(Method::MoveToward, void, this, point, deltaTime, speed);
    // The target must be set before GetPos, which works out the step toward it. The facing is
    // taken last, once the form has moved.
    m_Plane->MovePath()->SetTargetPos(point);
    SetEntityPos(m_Plane->MovePath()->GetPos(deltaTime, speed));
    SetEntityDir(m_Plane->DirChange()->GetDir(deltaTime));
}

bool PlaneBaseState::LandIfLanding() {
    // The flight timer only sets this mark; here it becomes a real state change. After true the
    // calling state has already been left and must do nothing more.
    if (m_Plane->PlaneState() != EPlaneState::Landing) {
        return false;
    }
    ChangeState("LandingState");
    return true;
}

void PlaneBaseState::NextPatrolPoint(engine::Vector2& targetPos) {
    // The caller's targetPos and the steering target are set together, so the reach test and the
    // movement use the same point.
    targetPos = m_Plane->PatrolRegion()->GetNextPatrolPos(m_Plane->Pos());
    m_Plane->MovePath()->SetTargetPos(targetPos);
}

void PlaneBaseState::PatrolToward(engine::Vector2& targetPos, int32_t deltaTime) {
    MoveToward(targetPos, deltaTime, m_Plane->Speed());
    // Tested after the move, so the next point is chosen in the step that arrives and the
    // following step already steers toward it.
    if (CheckReachTargetPos(targetPos)) {
        NextPatrolPoint(targetPos);
    }
}

IFighter* PlaneBaseState::PursueAttackTarget(int32_t deltaTime) {
    // LandIfLanding stands last because it changes the state. With an empty step or a LimitMove
    // buff it is not reached, so the landing waits until the plane can move.
    if (deltaTime <= 0 || !m_Plane->CheckIsCanMove() || LandIfLanding()) {
        return nullptr;
    }
    // This also guarantees that GetAttackTarget below finds a fighter, so the result needs no null
    // check.
    if (!m_Plane->CheckTargetSrlIsExist()) {
        ChangeState("PatrolState");
        return nullptr;
    }
    IFighter* target = m_Plane->GetAttackTarget();
    MoveToward(target->Pos(), deltaTime, m_Plane->Speed());
    return target;
}

bool PlaneBaseState::FindAttackTarget(float minDistance) {
    HOTFIX_HOOK(Method::FindAttackTarget, bool, this, minDistance);
    IFighter* target = nullptr;
    SkillComponent* skills = m_Plane->GetSkillCmp();
    if (skills != nullptr && skills->TryGetSkillTargetInViewRange(target, minDistance) && target != nullptr) {
        m_Plane->AttackTargetSrl = target->Srl();
        return true;
    }
    // A failed search also drops the earlier target, so no pursuit goes on with an old serial.
    m_Plane->AttackTargetSrl = 0;
    return false;
}

engine::Vector2 PlaneBaseState::ClampToActivityRange(engine::Vector2 point) {
    const SceneLogicCtrl* scene = AirShipBattleMgr::Instance().GetSceneLogicCtrl();
    if (scene == nullptr) {
        return point;
    }
    const engine::Rect& range = scene->PlaneActivityRange();
    // Each axis is held separately: with an x range of -50 to 50, a point at x 70 moves to x 50
    // and keeps a y that is in range. Without a scene the point is returned unchanged.
    return {engine::Mathf::Clamp(point.x, range.xMin(), range.xMax()),
            engine::Mathf::Clamp(point.y, range.yMin(), range.yMax())};
}

void PlaneBaseState::AddRunwayBuff() const {
    // The buff sits on the plane, not the form, so it survives a switch of form and does not
    // depend on m_Plane being bound.
    PlaneLogic* plane = Plane();
    if (plane != nullptr && plane->GetBuffCmp() != nullptr) plane->GetBuffCmp()->AddBuff(kRunwayBuffId, nullptr);
}

void PlaneBaseState::RemoveRunwayBuff() const {
    PlaneLogic* plane = Plane();
    if (plane != nullptr && plane->GetBuffCmp() != nullptr) plane->GetBuffCmp()->RemoveBuff(kRunwayBuffId);
}

}  // namespace game
