#include "battle/core/AIFSMMgrBase.h"

#include <utility>

#include "core/log/Log.h"

namespace game {

AIFSMMgrBase::~AIFSMMgrBase() {
    for (auto& entry : m_StateDic) {
        delete entry.second;
    }
}

void AIFSMMgrBase::Init(IFighter* owner) {
    RegisterStates(owner);
    m_IsRunning = true;
}

bool AIFSMMgrBase::AddState(AIFSMBase* state) {
    return m_StateDic.TryAdd(state->StateName, state);
}

AIFSMBase* AIFSMMgrBase::GetState(const std::string& name) const {
    if (AIFSMBase* const* state = m_StateDic.Find(name)) {
        return *state;
    }
    Log::err("不存在状态" + name);
    return nullptr;
}

void AIFSMMgrBase::ChangeState(const std::string& stateName) {
    AIFSMBase* const* next = m_StateDic.Find(stateName);
    if (next == nullptr) {
        Log::err("AI状态机错误 不存在状态" + stateName);
        return;
    }
    AIFSMBase* state = *next;
    if (m_CurState != nullptr) {
        m_CurState->Exit();
    }
    m_CurState = state;
    state->Enter();
}

void AIFSMMgrBase::Update(int32_t deltaTime) {
    if (m_IsRunning && m_CurState != nullptr) {
        m_CurState->Update(deltaTime);
    }
}

void AIFSMMgrBase::Stop() {
    if (m_CurState != nullptr) {
        m_CurState->Exit();
    }
    m_CurState = nullptr;
}

void AIFSMMgrBase::SetRunningState(bool isRunning) {
    m_IsRunning = isRunning;
}

void AIFSMMgrBase::Clear() {
    Dictionary<std::string, AIFSMBase*> states = std::move(m_StateDic);
    m_StateDic.Clear();
    m_CurState = nullptr;
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    for (auto& entry : states) {
        pools.DespawnClass(entry.second);
    }
}

}  // namespace game
