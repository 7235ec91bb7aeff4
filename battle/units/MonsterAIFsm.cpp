/*
 * Fills the two machines with pooled states under the text keys that ChangeState takes. Both use
 * the same text for the destroy state, which lets the shared map border check switch either
 * machine with the type 1 key.
 */
#include "battle/units/MonsterAIFsm.h"

#include "battle/core/IFighter.h"
#include "battle/units/MonsterAIStates.h"
#include "battle/units/MonsterMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void MonsterTowardType1Fsm::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::MonsterTowardType1Fsm::RegisterStates, void, this, owner);
    AddPooledState<TowardType1_Init>(kInit, owner);
    AddPooledState<TowardType1_Move2Target>(kMove2Target, owner);
    AddPooledState<TowardType1_StopAttack>(kAttack, owner);
    AddPooledState<MonsterDestroyState>(kDestroy, owner);
}

void MonsterTowardType2Fsm::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::MonsterTowardType2Fsm::RegisterStates, void, this, owner);
    // Moving and firing share this one state.
    AddPooledState<TowardType2_Init>(kInit, owner);
    AddPooledState<MonsterDestroyState>(kDestroy, owner);
}

}  // namespace game
