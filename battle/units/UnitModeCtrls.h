#pragma once

// The mode controllers and the enemy reinforcements of the battle units, made and
// initialised as the battle core's field factory asks for them (IBattleFieldFactory).
// Every field factory hands these out, so each battle mode gets its real rules.

#include <memory>

#include "battle/core/BattleData.h"
#include "battle/core/IBattleLogicParts.h"
#include "battle/core/IModeCtrl.h"

namespace game {

class FighterLogicColletion;

class UnitModeCtrls {
public:
    // `made` becomes the chapter mode, initialised with the data and the field's registry.
    static void CreatePVEModeCtrl(BattleData& battleData, FighterLogicColletion& fighterLogic,
                                  std::unique_ptr<IPVEModeCtrl>& made);
    // `made` becomes the mode of the kind, initialised with the data (and the PVP kind
    // where the mode takes one).
    static void CreateModeCtrl(EModeCtrlKind kind, BattleData& battleData, EPVPBattleType pvpBattleType,
                               std::unique_ptr<IModeCtrl>& made);
    static void CreateEnemyAidCtrl(std::unique_ptr<IEnemyAidCtrl>& made);
};

}  // namespace game
