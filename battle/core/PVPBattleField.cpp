/*
 * Starts a duel whose battle type comes from the battle data, then builds its registry before its
 * mode controller.
 */
#include "battle/core/PVPBattleField.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void PVPBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::PVPBattleField::BeforeInitBattle, void, this, battleData);
    // Read before the call, because battleData may already be moved from when the other argument
    // is evaluated.
    const EBattleType battleType = battleData->battleType;
    PrepareDuel(std::move(battleData), battleType);
}

void PVPBattleField::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::PVPBattleField::AfterInitBattle, void, this, battleData);
    MakePvpRegistry(battleData);
    MakeModeCtrl(EModeCtrlKind::PVP, battleData, battleData.pvpBattleType);
}

}  // namespace game
