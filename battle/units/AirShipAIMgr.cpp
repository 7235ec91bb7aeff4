/*
 * Sets up a ship's AI states and the one context they share, and passes the ship's numbers and
 * speed changes on to them. InitStopped is the way in: it runs Init, then SetExtraDatas, then
 * stops the machine. States are registered under string names, and a state moves to another by
 * that name, so the names form the contract between the machines and the states.
 */
#include "battle/units/AirShipAIMgr.h"

#include "battle/core/IFighter.h"
#include "battle/units/AirShipAIContext.h"
#include "battle/units/AirShipData.h"
#include "battle/units/AirShipCombatStates.h"
#include "battle/units/AirShipFollowStates.h"
#include "battle/units/SubShipAIStates.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

// The cast is unchecked, so whatever a RegisterStates adds must derive from AirShipAIState.
template <class Action>
void ShipAIMgrBase::ForEachState(Action&& action) {
    for (AIFSMBase* state : m_StateDic.Values()) {
        action(*static_cast<AirShipAIState*>(state));
    }
}

void ShipAIMgrBase::SetExtraDatas(AirShipData* data) {
    HOTFIX_HOOK(methods::ShipAIMgrBase::SetExtraDatas, void, this, data);
    // The context is spawned once; a later call keeps it with its contents but copies the numbers
    // into the states again, which also undoes any slow.
    if (m_AIContext == nullptr) {
        m_AIContext = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<AirShipAIContext>();
    }
    ForEachState([this, data](AirShipAIState& state) { state.InitAirShipData(data, m_AIContext); });
}

void ShipAIMgrBase::InitStopped(IFighter* owner, AirShipData* data) {
    HOTFIX_HOOK(methods::ShipAIMgrBase::InitStopped, void, this, owner, data);
    // SetExtraDatas reaches only the states already in the dictionary, so it comes after Init.
    Init(owner);
    SetExtraDatas(data);
    SetRunningState(false);
}

void ShipAIMgrBase::Clear() {
    HOTFIX_HOOK(methods::ShipAIMgrBase::Clear, void, this);
    // The states hold plain pointers to the context, so it returns to the pool only after the base
    // has cleared. Setting the pointer to null keeps a second Clear from returning it twice.
    AIFSMMgrBase::Clear();
    if (m_AIContext != nullptr) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(m_AIContext);
        m_AIContext = nullptr;
    }
}

void AirShipAIMgr::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::AirShipAIMgr::RegisterStates, void, this, owner);
    AddPooledState<AirShipSeparationState>("SeparationState", owner);
    AddPooledState<AirShipBuildupState>("BuildupState", owner);
    AddPooledState<AirShipSelectTargetState>("SelectTargetState", owner);
    AddPooledState<AirShipApproachTargetState>("ApproachTargetState", owner);
    AddPooledState<AirShipRotateTargetState>("RotateTargetState", owner);
    AddPooledState<AirShipCollideAIState>("CollideAIState", owner);
    AddPooledState<AirShipJoystickAIState>("JoystickAIState", owner);
    AddPooledState<AirShipFollowTeammateState>("FollowTeammateState", owner);
    AddPooledState<AirShipFollowTeammateFreeState>("FollowTeammateFreeState", owner);
}

void AirShipAIMgr::ReduceMoveSpeedByPct(int32_t pct) {
    HOTFIX_HOOK(methods::AirShipAIMgr::ReduceMoveSpeedByPct, void, this, pct);
    // Slowing all the states, not just the running one, keeps the slow in force across a state
    // change.
    ForEachState([pct](AirShipAIState& state) { state.ReduceMoveSpeedByPct(pct); });
}

void AirShipAIMgr::RecoverMoveSpeed() {
    HOTFIX_HOOK(methods::AirShipAIMgr::RecoverMoveSpeed, void, this);
    ForEachState([](AirShipAIState& state) { state.RecoverMoveSpeed(); });
}

// Sub-ships put their own classes under the shared names, so the approach and circling states can
// ask for "BuildupState" on either ship kind. There is no "JoystickAIState" here, and
// CheckJoystickReady holds only for a mother ship.
void SubShipAIMgr::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::SubShipAIMgr::RegisterStates, void, this, owner);
    AddPooledState<SubShipFollowMainShipState>("FollowMainShipState", owner);
    AddPooledState<SubShipSeparationState>("SeparationState", owner);
    AddPooledState<SubShipBuildupState>("BuildupState", owner);
    AddPooledState<AirShipApproachTargetState>("ApproachTargetState", owner);
    AddPooledState<AirShipRotateTargetState>("RotateTargetState", owner);
    AddPooledState<AirShipCollideAIState>("CollideAIState", owner);
}

}  // namespace game
