#pragma once

// One state of a fighter's AI state machine (AIFSMMgrBase). A state is registered under
// its StateName and changes to its siblings through m_StateManager->ChangeState.

#include <cstdint>
#include <string>

#include "battle/core/IUpdate.h"
#include "core/boot/IClear.h"

namespace game {

class AIFSMMgrBase;
class IFighter;

class AIFSMBase : public IUpdate, public IClear {
public:
    // Stores the name, the machine and the owner, then runs OnInit.
    void Init(const std::string& stateName, AIFSMMgrBase* stateManager, IFighter* owner);

    virtual void OnInit() {}
    virtual void Enter() {}
    virtual void Exit() {}
    void Update(int32_t) override {}
    // Forgets the name and the machine; the owner stays until the next Init.
    void Clear() override;

    std::string StateName;

protected:
    AIFSMBase() = default;

    AIFSMMgrBase* m_StateManager = nullptr;
    IFighter* m_Owner = nullptr;
};

}  // namespace game
