/*
 * Ties a state to its name, machine and owner and later unties it, so that a pooled object can
 * serve again.
 */
#include "battle/core/AIFSMBase.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/IFighter.h"
#include "battle/core/AIFSMMgrBase.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void AIFSMBase::Init(const std::string& stateName, AIFSMMgrBase* stateManager, IFighter* owner) {
    HOTFIX_HOOK(methods::AIFSMBase::Init, void, this, stateName, stateManager, owner);
    StateName = stateName;
    m_StateManager = stateManager;
    m_Owner = owner;
    // Comes last, so an override already finds all three fields set.
    OnInit();
}

void AIFSMBase::Clear() {
    HOTFIX_HOOK(methods::AIFSMBase::Clear, void, this);
    StateName.clear();
    m_StateManager = nullptr;
}

}  // namespace game
