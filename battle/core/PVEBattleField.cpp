/*
 * Prepares a chapter battle for the local player, then builds its fighter registry and chapter
 * mode controller.
 */
#include "battle/core/PVEBattleField.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void PVEBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::PVEBattleField::BeforeInitBattle, void, this, battleData);
    Prepare(std::move(battleData), EBattleType::PVE, OwnPlayerId());
    m_FreedomSubType = EFreedomSubType::Normal;
}

void PVEBattleField::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::PVEBattleField::AfterInitBattle, void, this, battleData);
    // The registry is made first, because the next line dereferences m_FighterCollection to create
    // the mode controller.
    MakePveRegistry(battleData);
    m_ModeCtrlBase = Factory().CreatePVEModeCtrl(battleData, *m_FighterCollection);
}

}  // namespace game
