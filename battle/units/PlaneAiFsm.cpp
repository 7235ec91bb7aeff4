/*
 * Fills the state machine of each plane form with pooled states, each stored under a string name
 * that running states later use to switch. The three machines share the names of the common steps,
 * from "InitState" to "RecycleState", so shared code such as PlaneBaseState can ask for
 * "PatrolState" or "LandingState" without knowing which machine runs it. Renaming one of these
 * means changing the ChangeState calls too.
 */
#include "battle/units/PlaneAiFsm.h"

#include "battle/units/CbaCombatStates.h"
#include "battle/units/MechaStates.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "battle/units/PlaneRunStates.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

const std::string& PlaneAiFsmBase::CurStateName() const {
    // The method returns a reference, so the empty name must outlive the call; a temporary would
    // dangle.
    static const std::string none;
    return m_CurState != nullptr ? m_CurState->StateName : none;
}

void CbaAiFsm::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::CbaAiFsm::RegisterStates, void, this, owner);
    AddPooledState<CbaInitState>("InitState", owner);
    AddPooledState<CbaTakeOffState>("TakeOffState", owner);
    AddPooledState<CbaTransShapeState>("TransShapeState", owner);
    AddPooledState<CbaPatrolState>("PatrolState", owner);
    AddPooledState<CbaPursueEnemyState>("PursueEnemyState", owner);
    // The three avoid states are registered in this machine alone, so only its own states may
    // switch to these names.
    AddPooledState<CbaTurnRoundAvoidState>("TurnRoundAvoidState", owner);
    AddPooledState<CbaDirectAvoidState>("DirectAvoidState", owner);
    AddPooledState<BezierAvoidState>("BezierAvoidState", owner);
    AddPooledState<CbaLandingState>("LandingState", owner);
    AddPooledState<CbaRecycleState>("RecycleState", owner);
}

void MechaAiFsm::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::MechaAiFsm::RegisterStates, void, this, owner);
    AddPooledState<MechaInitState>("InitState", owner);
    AddPooledState<MechaTakeOffState>("TakeOffState", owner);
    AddPooledState<MechaTransShapeState>("TransShapeState", owner);
    AddPooledState<MechaPatrolState>("PatrolState", owner);
    AddPooledState<MechaPursueEnemyState>("PursueEnemyState", owner);
    AddPooledState<MechaAttackState>("AttackState", owner);
    AddPooledState<MechaAvoidState>("AvoidState", owner);
    AddPooledState<MechaLandingState>("LandingState", owner);
    AddPooledState<MechaRecycleState>("RecycleState", owner);
    AddPooledState<MechaNotAllowedState>("MechaNotAllowedState", owner);
}

void MechaRotateAIMgr::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::MechaRotateAIMgr::RegisterStates, void, this, owner);
    AddPooledState<MechaInitState>("InitState", owner);
    AddPooledState<MechaTakeOffState>("TakeOffState", owner);
    AddPooledState<MechaTransShapeState>("TransShapeState", owner);
    // The circling classes take the shared names "PatrolState" and "PursueEnemyState", so a lost
    // target or a finished step leads to them unchanged. This machine has no "AttackState" or
    // "AvoidState".
    AddPooledState<MechaRotatePatrolState>("PatrolState", owner);
    AddPooledState<MechaApproachTargetState>("PursueEnemyState", owner);
    AddPooledState<MechaRotateTargetState>("RotateTargetState", owner);
    AddPooledState<MechaLandingState>("LandingState", owner);
    AddPooledState<MechaRecycleState>("RecycleState", owner);
    AddPooledState<MechaNotAllowedState>("MechaNotAllowedState", owner);
}

}  // namespace game
