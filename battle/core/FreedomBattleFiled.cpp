/*
 * Supplies the set-up steps that run before and after battle initialisation in freedom fights,
 * leaving the work to inherited helpers. The first step receives the data as a shared pointer and
 * passes it on; the second works on a reference. The fast fight and the replay differ mainly in
 * the mode controller kind they ask for.
 */
#include "battle/core/FreedomBattleFiled.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void FreedomBattleFiled::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::FreedomBattleFiled::BeforeInitBattle, void, this, battleData);
    PrepareFreedom(std::move(battleData));
}

void FreedomBattleFiled::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::FreedomBattleFiled::AfterInitBattle, void, this, battleData);
    BuildFreedom(battleData);
}

void GalaxyFastFreedomBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::GalaxyFastFreedomBattleField::BeforeInitBattle, void, this, battleData);
    // Must come before the move below, which gives battleData away.
    m_Mgr.backFightLogic().SetReplayData(battleData);
    PrepareFreedom(std::move(battleData));
}

void GalaxyFastFreedomBattleField::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::GalaxyFastFreedomBattleField::AfterInitBattle, void, this, battleData);
    BuildFastFight(battleData, EModeCtrlKind::FastFightFreedom);
}

void GalaxyFastFreeReplayBattle::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::GalaxyFastFreeReplayBattle::AfterInitBattle, void, this, battleData);
    MakePvpRegistry(battleData);
    // The PVP kind is read from the battle data, not fixed here.
    MakeModeCtrl(EModeCtrlKind::ReplayFree, battleData, battleData.pvpBattleType);
}

}  // namespace game
