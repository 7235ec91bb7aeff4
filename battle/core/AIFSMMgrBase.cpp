/*
 * Keeps a fighter's AI states in a dictionary by name and passes each logic step to the current
 * one. Init lets the subclass register its states but enters none, so Update does nothing until
 * the first ChangeState.
 */
#include "battle/core/AIFSMMgrBase.h"

#include <utility>

#include "core/log/Log.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/IFighter.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

AIFSMMgrBase::~AIFSMMgrBase() {
    for (auto& entry : m_StateDic) {
        delete entry.second;
    }
}

void AIFSMMgrBase::Init(IFighter* owner) {
    HOTFIX_HOOK(methods::AIFSMMgrBase::Init, void, this, owner);
    RegisterStates(owner);
    m_IsRunning = true;
}

bool AIFSMMgrBase::AddState(AIFSMBase* state) {
    HOTFIX_HOOK(methods::AIFSMMgrBase::AddState, bool, this, state);
    // The key is the state's own name, so the state must be initialised before it is added.
    return m_StateDic.TryAdd(state->StateName, state);
}

AIFSMBase* AIFSMMgrBase::GetState(const std::string& name) const {
    HOTFIX_HOOK(methods::AIFSMMgrBase::GetState, AIFSMBase*, const_cast<AIFSMMgrBase*>(this), name);
    if (AIFSMBase* const* state = m_StateDic.Find(name)) {
        return *state;
    }
    Log::err("不存在状态" + name);
    return nullptr;
}

void AIFSMMgrBase::ChangeState(const std::string& stateName) {
    HOTFIX_HOOK(methods::AIFSMMgrBase::ChangeState, void, this, stateName);
    AIFSMBase* const* next = m_StateDic.Find(stateName);
    if (next == nullptr) {
        Log::err("AI状态机错误 不存在状态" + stateName);
        return;
    }
    // Copied out of the dictionary before Exit runs, because an Exit that changed the dictionary
    // could leave `next` dangling.
    AIFSMBase* state = *next;
    if (m_CurState != nullptr) {
        m_CurState->Exit();
    }
    // Set before Enter, so an Enter that changes state again exits this one and not its
    // predecessor.
    m_CurState = state;
    state->Enter();
}

void AIFSMMgrBase::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AIFSMMgrBase::Update, void, this, deltaTime);
    if (m_IsRunning && m_CurState != nullptr) {
        m_CurState->Update(deltaTime);
    }
}

void AIFSMMgrBase::Stop() {
    HOTFIX_HOOK(methods::AIFSMMgrBase::Stop, void, this);
    if (m_CurState != nullptr) {
        m_CurState->Exit();
    }
    m_CurState = nullptr;
}

void AIFSMMgrBase::SetRunningState(bool isRunning) {
    HOTFIX_HOOK(methods::AIFSMMgrBase::SetRunningState, void, this, isRunning);
    m_IsRunning = isRunning;
}

void AIFSMMgrBase::Clear() {
    HOTFIX_HOOK(methods::AIFSMMgrBase::Clear, void, this);
    // The states move to a local first, so the machine is already empty while the pools take them
    // back.
    Dictionary<std::string, AIFSMBase*> states = std::move(m_StateDic);
    // A moved-from dictionary need not be empty; this makes sure of it.
    m_StateDic.Clear();
    m_CurState = nullptr;
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    for (auto& entry : states) {
        pools.DespawnClass(entry.second);
    }
}

}  // namespace game
