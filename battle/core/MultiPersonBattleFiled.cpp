/*
 * Runs a room's fight through the base class's freedom steps, adding a fixed random seed at the
 * start and one more screen over the ship view.
 */
#include "battle/core/MultiPersonBattleFiled.h"

#include "battle/core/IBattleFieldHooks.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void MultiPersonBattleFiled::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::MultiPersonBattleFiled::BeforeInitBattle, void, this, battleData);
    PrepareFreedom(std::move(battleData));
    // The seed is the same constant at each start, so the random stream begins at the same point.
    RandomUtils::Init(DUEL_RANDOM_SEED);
}

void MultiPersonBattleFiled::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::MultiPersonBattleFiled::AfterInitBattle, void, this, battleData);
    BuildFreedom(battleData);
}

void MultiPersonBattleFiled::CheckShowShipView() {
    HOTFIX_HOOK(methods::MultiPersonBattleFiled::CheckShowShipView, void, this);
    // The base call comes first, so the room's screen opens after it.
    BaseBattleField::CheckShowShipView();
    Hooks().OpenScreen("multiplayerBattle/UIMultiplayerBattle");
}

}  // namespace game
