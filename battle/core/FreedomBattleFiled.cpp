#include "battle/core/FreedomBattleFiled.h"

#include "battle/core/AirShipBattleMgr.h"

namespace game {

void FreedomBattleFiled::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    PrepareFreedom(std::move(battleData));
}

void FreedomBattleFiled::AfterInitBattle(BattleData& battleData) { BuildFreedom(battleData); }

void GalaxyFastFreedomBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    m_Mgr.backFightLogic().SetReplayData(battleData);
    PrepareFreedom(std::move(battleData));
}

void GalaxyFastFreedomBattleField::AfterInitBattle(BattleData& battleData) {
    BuildFastFight(battleData, EModeCtrlKind::FastFightFreedom);
}

void GalaxyFastFreeReplayBattle::AfterInitBattle(BattleData& battleData) {
    MakePvpRegistry(battleData);
    MakeModeCtrl(EModeCtrlKind::ReplayFree, battleData, battleData.pvpBattleType);
}

}  // namespace game
