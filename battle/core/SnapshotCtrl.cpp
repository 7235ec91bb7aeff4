#include "battle/core/SnapshotCtrl.h"

namespace game {

void SnapshotCtrl::Keep(std::shared_ptr<BattleData> data, std::shared_ptr<FighterLogicColletion> registry,
                        std::shared_ptr<IPVEModeCtrl> mode) {
    IsAvailable = true;
    battleData = std::move(data);
    fighterLogic = std::move(registry);
    pveModeCtrl = std::move(mode);
    needSave = true;
}

void SnapshotCtrl::Save() {
    if (fighterLogic) {
        fighterLogic->Save();
    }
    if (pveModeCtrl) {
        pveModeCtrl->Save();
    }
    needSave = false;
}

void SnapshotCtrl::Drop() {
    pveModeCtrl.reset();
    fighterLogic.reset();
    battleData.reset();
}

}  // namespace game
