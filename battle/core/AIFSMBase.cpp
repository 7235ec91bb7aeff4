#include "battle/core/AIFSMBase.h"

namespace game {

void AIFSMBase::Init(const std::string& stateName, AIFSMMgrBase* stateManager, IFighter* owner) {
    StateName = stateName;
    m_StateManager = stateManager;
    m_Owner = owner;
    OnInit();
}

void AIFSMBase::Clear() {
    StateName.clear();
    m_StateManager = nullptr;
}

}  // namespace game
