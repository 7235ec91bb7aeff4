#include "battle/core/PVEBattleField.h"

namespace game {

void PVEBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    Prepare(std::move(battleData), EBattleType::PVE, OwnPlayerId());
    m_FreedomSubType = EFreedomSubType::Normal;
}

void PVEBattleField::AfterInitBattle(BattleData& battleData) {
    MakePveRegistry(battleData);
    m_ModeCtrlBase = Factory().CreatePVEModeCtrl(battleData, *m_FighterCollection);
}

}  // namespace game
