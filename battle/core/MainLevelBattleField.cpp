/*
 * Carries one battle across a dispose and the next start by parking its data, fighters and mode
 * controller in m_SnapShot. DisposeBattle tears down the view and hands these over, and
 * DisposeFihgtCollection then saves them instead of disposing them. At the next start
 * BeforeInitBattle decides by DungeonID whether they still fit, and AfterInitBattle takes them
 * back or builds afresh. The snapshot's needSave and IsAvailable flags steer these steps, so the
 * order in which they are cleared matters.
 */
#include "battle/core/MainLevelBattleField.h"

#include "battle/core/AirShipBattleMgr.h"
#include "platform/engine/PlayerPrefs.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void MainLevelBattleField::DisposeBattle(bool needSave) {
    HOTFIX_HOOK(methods::MainLevelBattleField::DisposeBattle, void, this, needSave);
    if (!GetIsBattleInit()) {
        return;
    }
    // Read first, because the state is overwritten below. A battle caught while initialising is
    // disposed completely, even when needSave is true.
    const bool wasIniting = battleFiledState == BattleFiledState::Initing;
    DisposeRender();
    battleFiledState = wasIniting ? BattleFiledState::DestoryedLogic : BattleFiledState::DestoryedRender;
    if (wasIniting || !needSave) {
        m_SnapShot.ClearFlags();
        DisposeLogic();
        return;
    }
    m_SnapShot.Keep(m_BattleData, m_FighterCollection, std::dynamic_pointer_cast<IPVEModeCtrl>(m_ModeCtrlBase));
}

void MainLevelBattleField::DisposeFihgtCollection() {
    HOTFIX_HOOK(methods::MainLevelBattleField::DisposeFihgtCollection, void, this);
    if (!m_SnapShot.needSave) {
        DisposeModeAndRegistry();
        return;
    }
    // Saving comes before the resets, and the mode and registry are not disposed on this path.
    m_SnapShot.Save();
    // The snapshot holds them until the start's building step takes them back.
    m_ModeCtrlBase.reset();
    m_FighterCollection.reset();
}

void MainLevelBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::MainLevelBattleField::BeforeInitBattle, void, this, battleData);
    if (m_SnapShot.needSave) {
        DisposeLogic();
    }
    if (m_SnapShot.battleData && m_SnapShot.battleData->DungeonID != battleData->DungeonID) {
        m_SnapShot.IsAvailable = false;
        DropKeptLogic();
    }
    if (m_SnapShot.IsAvailable) {
        // The same level goes on with the kept data object, not the one passed in, so data,
        // fighters and mode controller still belong together. With 12 kept and 13 started, this is
        // skipped and the new data is used.
        battleData = m_SnapShot.battleData;
    }
    PVEBattleField::BeforeInitBattle(std::move(battleData));
}

void MainLevelBattleField::DropKeptLogic() {
    HOTFIX_HOOK(methods::MainLevelBattleField::DropKeptLogic, void, this);
    if (m_SnapShot.pveModeCtrl) {
        m_SnapShot.pveModeCtrl->Dispose();
    }
    if (m_SnapShot.fighterLogic) {
        m_SnapShot.fighterLogic->Dispose();
    }
    // The field may share the objects just disposed, so its own pointers to them are let go as
    // well.
    if (m_ModeCtrlBase == m_SnapShot.pveModeCtrl) {
        m_ModeCtrlBase.reset();
    }
    if (m_FighterCollection == m_SnapShot.fighterLogic) {
        m_FighterCollection.reset();
    }
    m_SnapShot.Drop();
}

void MainLevelBattleField::AfterInitBattle(BattleData& battleData) {
    HOTFIX_HOOK(methods::MainLevelBattleField::AfterInitBattle, void, this, battleData);
    if (OnlyLogicFight()) {
        DisableBridge();
    }
    if (m_SnapShot.IsAvailable && m_SnapShot.fighterLogic) {
        m_SnapShot.IsAvailable = false;
        m_FighterCollection = std::move(m_SnapShot.fighterLogic);
        m_FighterCollection->Load();
        // Copied, not moved, because Load is called below through the snapshot's IPVEModeCtrl
        // pointer. The fighters are loaded before the mode controller.
        m_ModeCtrlBase = m_SnapShot.pveModeCtrl;
        if (m_SnapShot.pveModeCtrl) {
            m_SnapShot.pveModeCtrl->Load();
        }
        m_SnapShot.Drop();
    } else {
        m_SnapShot.IsAvailable = false;
        PVEBattleField::AfterInitBattle(battleData);
    }
    ApplyMainLoopTimeScale();
}

void MainLevelBattleField::InitBattleCamera() {
    HOTFIX_HOOK(methods::MainLevelBattleField::InitBattleCamera, void, this);
    if (!OnlyLogicFight()) {
        PVEBattleField::InitBattleCamera();
    }
}

void MainLevelBattleField::ResetBattle() {
    HOTFIX_HOOK(methods::MainLevelBattleField::ResetBattle, void, this);
    m_SnapShot.ClearFlags();
    m_Mgr.ResumeBattle();
    ApplyMainLoopTimeScale();
}

void MainLevelBattleField::LogOut() {
    HOTFIX_HOOK(methods::MainLevelBattleField::LogOut, void, this);
    m_SnapShot.Drop();
    m_SnapShot.IsAvailable = false;
    DisposeBattle(false);
    // DisposeBattle returns early when no battle is initialised, which can leave needSave set. It
    // is cleared before DisposeLogic, since DisposeFihgtCollection saves instead of disposing
    // while it is set.
    if (m_SnapShot.needSave) {
        m_SnapShot.needSave = false;
        DisposeLogic();
    }
}

void MainLevelBattleField::ApplyMainLoopTimeScale() {
    HOTFIX_HOOK(methods::MainLevelBattleField::ApplyMainLoopTimeScale, void, this);
    m_Mgr.ChangeTimeScale(engine::PlayerPrefs::GetInt("MainLoop_TimeScale", 1));
}

}  // namespace game
