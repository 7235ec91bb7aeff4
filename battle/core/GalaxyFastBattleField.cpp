#include "battle/core/GalaxyFastBattleField.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IBattleFieldHooks.h"
#include "core/log/Log.h"

namespace game {

void GalaxyFastBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    m_Mgr.backFightLogic().SetReplayData(battleData);
    Log::d("InitGalaxyEnemyBattle Start");
    Hooks().SetBusBulletEnable(true);
    PrepareDuel(std::move(battleData), EBattleType::PVP);
}

void GalaxyFastBattleField::AfterInitBattle(BattleData& battleData) {
    BuildFastFight(battleData, EModeCtrlKind::FastFightPVP);
}

void GalaxyReplayBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    Hooks().PauseGalaxy();
    Hooks().CloseAllScreens();
    Hooks().DisposeGalaxySceneBattle();
    Hooks().HideCurLuaScreen();
    PrepareDuel(std::move(battleData), EBattleType::PVP);
}

void GalaxyReplayBattleField::AfterInitBattle(BattleData& battleData) {
    MakePvpRegistry(battleData);
    MakeModeCtrl(EModeCtrlKind::ReplayPVP, battleData, EPVPBattleType::Friend);
}

}  // namespace game
