#include "battle/core/MultiPersonBattleFiled.h"

#include "battle/core/IBattleFieldHooks.h"
#include "battle/core/RandomUtils.h"

namespace game {

void MultiPersonBattleFiled::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    PrepareFreedom(std::move(battleData));
    RandomUtils::Init(DUEL_RANDOM_SEED);
}

void MultiPersonBattleFiled::AfterInitBattle(BattleData& battleData) { BuildFreedom(battleData); }

void MultiPersonBattleFiled::CheckShowShipView() {
    BaseBattleField::CheckShowShipView();
    Hooks().OpenScreen("multiplayerBattle/UIMultiplayerBattle");
}

}  // namespace game
