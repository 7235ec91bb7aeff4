#pragma once

// The parked logic of a kept main-level battle: its data, registry and chapter mode,
// held while another battle runs. needSave: the kept logic is still live; IsAvailable:
// the next start of the same level takes it up.

#include <memory>

#include "battle/core/BattleData.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IModeCtrl.h"

namespace game {

struct SnapshotCtrl {
    // Parks a running battle: it can be resumed and its registry still has to be saved.
    void Keep(std::shared_ptr<BattleData> data, std::shared_ptr<FighterLogicColletion> registry,
              std::shared_ptr<IPVEModeCtrl> mode);
    // The registry and the mode park their state; nothing is disposed.
    void Save();
    // Nothing can be resumed; the kept references stay until Drop.
    void ClearFlags() {
        IsAvailable = false;
        needSave = false;
    }
    // Lets go of the kept data, registry and mode.
    void Drop();

    bool needSave = false;
    bool IsAvailable = false;
    std::shared_ptr<BattleData> battleData;
    std::shared_ptr<FighterLogicColletion> fighterLogic;
    std::shared_ptr<IPVEModeCtrl> pveModeCtrl;
};

}  // namespace game
