#include "battle/units/PlaneAiFsm.h"

#include "battle/units/PlaneMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void CbaAiFsm::RegisterStates(IFighter* owner) { HOTFIX_HOOK(methods::CbaAiFsm::RegisterStates, void, this, owner); }

void MechaAiFsm::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::MechaAiFsm::RegisterStates, void, this, owner);
}

void MechaRotateAIMgr::RegisterStates(IFighter* owner) {
    HOTFIX_HOOK(methods::MechaRotateAIMgr::RegisterStates, void, this, owner);
}

}  // namespace game
