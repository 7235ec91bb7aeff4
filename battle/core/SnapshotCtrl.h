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
    bool needSave = false;
    bool IsAvailable = false;
    std::shared_ptr<BattleData> battleData;
    std::shared_ptr<FighterLogicColletion> fighterLogic;
    std::shared_ptr<IPVEModeCtrl> pveModeCtrl;
};

}  // namespace game
