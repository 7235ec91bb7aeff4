#pragma once

// The AI state machine of one fighter: its states by name and the current one. A change
// always leaves the old state before entering the new one; the fighter runs the machine
// from its own logic step. Main thread only.
//
// The machine owns the states registered with it: Clear hands them back to the class
// pools, and a machine destroyed with states still registered deletes them.

#include <cstdint>
#include <string>

#include "battle/core/AIFSMBase.h"
#include "battle/core/IUpdate.h"
#include "core/boot/IClear.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/Dictionary.h"

namespace game {

class IFighter;

class AIFSMMgrBase : public IUpdate, public IClear {
public:
    AIFSMMgrBase(const AIFSMMgrBase&) = delete;
    AIFSMMgrBase& operator=(const AIFSMMgrBase&) = delete;
    ~AIFSMMgrBase() override;

    // Registers the subclass's states for the owner, then sets the machine running.
    void Init(IFighter* owner);

    // False, and nothing added, when the state's name is taken.
    bool AddState(AIFSMBase* state);

    // Null (logged) for a name that is not registered.
    AIFSMBase* GetState(const std::string& name) const;

    // Exit on the current state, then Enter on the named one, also when it is the current
    // one. A name that is not registered is logged and changes nothing.
    void ChangeState(const std::string& stateName);

    // Runs the current state while the machine is running.
    void Update(int32_t deltaTime) override;

    // Leaves the current state; no state is current afterwards. The running flag stays.
    void Stop();

    // A paused machine keeps its current state.
    void SetRunningState(bool isRunning);

    // Returns every state to the class pools without calling Exit; the running flag stays.
    void Clear() override;

protected:
    AIFSMMgrBase() = default;

    virtual void RegisterStates(IFighter* owner) = 0;

    // Takes a TState from the class pools, initialises it for this machine and adds it;
    // a state whose name is taken goes straight back to the pool and null is returned.
    template <class TState>
    TState* AddPooledState(const std::string& stateName, IFighter* owner) {
        auto& pools = BrennoAsset::ObjectPoolManager::Instance();
        TState* state = pools.SpawnClass<TState>();
        state->Init(stateName, this, owner);
        if (!AddState(state)) {
            pools.DespawnClass(state);
            return nullptr;
        }
        return state;
    }

    Dictionary<std::string, AIFSMBase*> m_StateDic;
    AIFSMBase* m_CurState = nullptr;
    bool m_IsRunning = true;
};

}  // namespace game
