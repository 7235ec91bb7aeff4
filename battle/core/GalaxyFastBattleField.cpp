/*
 * Sets up fast fights against galaxy enemies and their replays, both prepared as PVP duels. The
 * fast fight first hands its data to the back-fight logic as replay data. The replay instead
 * clears the galaxy and its screens out of the way, then builds a registry and a replay mode
 * controller.
 */
#include "battle/core/GalaxyFastBattleField.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IBattleFieldHooks.h"
#include "core/log/Log.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void GalaxyFastBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::GalaxyFastBattleField::BeforeInitBattle, void, this, battleData);
    // Shares the data while battleData still owns it; the duel preparation below takes the
    // pointer.
    m_Mgr.backFightLogic().SetReplayData(battleData);
    Log::d("InitGalaxyEnemyBattle Start");
    Hooks().SetBusBulletEnable(true);
    PrepareDuel(std::move(battleData), EBattleType::PVP);
}

void GalaxyFastBattleField::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::GalaxyFastBattleField::AfterInitBattle, void, this, battleData);
    BuildFastFight(battleData, EModeCtrlKind::FastFightPVP);
}

void GalaxyReplayBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::GalaxyReplayBattleField::BeforeInitBattle, void, this, battleData);
    Hooks().PauseGalaxy();
    Hooks().CloseAllScreens();
    Hooks().DisposeGalaxySceneBattle();
    Hooks().HideCurLuaScreen();
    PrepareDuel(std::move(battleData), EBattleType::PVP);
}

void GalaxyReplayBattleField::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::GalaxyReplayBattleField::AfterInitBattle, void, this, battleData);
    MakePvpRegistry(battleData);
    // Friend is a constant here, so the data's own pvpBattleType does not choose this mode
    // controller.
    MakeModeCtrl(EModeCtrlKind::ReplayPVP, battleData, EPVPBattleType::Friend);
}

}  // namespace game
