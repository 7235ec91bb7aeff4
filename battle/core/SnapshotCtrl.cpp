/*
 * Takes over the three shared parts of a battle, has the registry and the mode save themselves,
 * and later releases them. Save lowers only needSave, so a saved battle stays available.
 */
#include "battle/core/SnapshotCtrl.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void SnapshotCtrl::Keep(std::shared_ptr<BattleData> data, std::shared_ptr<FighterLogicColletion> registry,
                        std::shared_ptr<IPVEModeCtrl> mode) {
    // The hook comes before the moves, while the three parameters still hold their pointers.
    HOTFIX_HOOK(methods::SnapshotCtrl::Keep, void, this, data, registry, mode);
    IsAvailable = true;
    battleData = std::move(data);
    fighterLogic = std::move(registry);
    pveModeCtrl = std::move(mode);
    needSave = true;
}

void SnapshotCtrl::Save() {
    HOTFIX_HOOK(methods::SnapshotCtrl::Save, void, this);
    if (fighterLogic) {
        fighterLogic->Save();
    }
    if (pveModeCtrl) {
        pveModeCtrl->Save();
    }
    needSave = false;
}

void SnapshotCtrl::Drop() {
    HOTFIX_HOOK(methods::SnapshotCtrl::Drop, void, this);
    // Both flags keep their values here; ClearFlags lowers them.
    pveModeCtrl.reset();
    fighterLogic.reset();
    battleData.reset();
}

}  // namespace game
