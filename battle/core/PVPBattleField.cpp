#include "battle/core/PVPBattleField.h"

namespace game {

void PVPBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    const EBattleType battleType = battleData->battleType;
    PrepareDuel(std::move(battleData), battleType);
}

void PVPBattleField::AfterInitBattle(BattleData& battleData) {
    MakePvpRegistry(battleData);
    MakeModeCtrl(EModeCtrlKind::PVP, battleData, battleData.pvpBattleType);
}

}  // namespace game
