#include "battle/core/MainLevelBattleField.h"

#include "battle/core/AirShipBattleMgr.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

void MainLevelBattleField::DisposeBattle(bool needSave) {
    if (!GetIsBattleInit()) {
        return;
    }
    const bool wasIniting = battleFiledState == BattleFiledState::Initing;
    DisposeRender();
    battleFiledState = wasIniting ? BattleFiledState::DestoryedLogic : BattleFiledState::DestoryedRender;
    if (wasIniting || !needSave) {
        m_SnapShot.IsAvailable = false;
        m_SnapShot.needSave = false;
        DisposeLogic();
        return;
    }
    m_SnapShot.IsAvailable = true;
    m_SnapShot.battleData = m_BattleData;
    m_SnapShot.fighterLogic = m_FighterCollection;
    m_SnapShot.pveModeCtrl = std::dynamic_pointer_cast<IPVEModeCtrl>(m_ModeCtrlBase);
    m_SnapShot.needSave = true;
}

void MainLevelBattleField::DisposeFihgtCollection() {
    if (!m_SnapShot.needSave) {
        DisposeModeAndRegistry();
        return;
    }
    if (m_SnapShot.fighterLogic) {
        Factory().SaveFighters(*m_SnapShot.fighterLogic);
    }
    if (m_SnapShot.pveModeCtrl) {
        m_SnapShot.pveModeCtrl->Save();
    }
    m_SnapShot.needSave = false;
    // The snapshot holds them until the start's building step takes them back.
    m_ModeCtrlBase.reset();
    m_FighterCollection.reset();
}

void MainLevelBattleField::BeforeInitBattle(std::shared_ptr<BattleData> battleData) {
    if (m_SnapShot.needSave) {
        DisposeLogic();
    }
    if (m_SnapShot.battleData && m_SnapShot.battleData->DungeonID != battleData->DungeonID) {
        m_SnapShot.IsAvailable = false;
        DropKeptLogic();
    }
    if (m_SnapShot.IsAvailable) {
        battleData = m_SnapShot.battleData;
    }
    PVEBattleField::BeforeInitBattle(std::move(battleData));
}

void MainLevelBattleField::DropKeptLogic() {
    if (m_SnapShot.pveModeCtrl) {
        m_SnapShot.pveModeCtrl->Dispose();
    }
    if (m_SnapShot.fighterLogic) {
        m_SnapShot.fighterLogic->Dispose();
    }
    if (m_ModeCtrlBase == m_SnapShot.pveModeCtrl) {
        m_ModeCtrlBase.reset();
    }
    if (m_FighterCollection == m_SnapShot.fighterLogic) {
        m_FighterCollection.reset();
    }
    m_SnapShot.pveModeCtrl.reset();
    m_SnapShot.fighterLogic.reset();
    m_SnapShot.battleData.reset();
}

void MainLevelBattleField::AfterInitBattle(BattleData& battleData) {
    if (OnlyLogicFight()) {
        DisableBridge();
    }
    if (m_SnapShot.IsAvailable && m_SnapShot.fighterLogic) {
        m_SnapShot.IsAvailable = false;
        m_FighterCollection = std::move(m_SnapShot.fighterLogic);
        Factory().LoadFighters(*m_FighterCollection);
        m_ModeCtrlBase = m_SnapShot.pveModeCtrl;
        if (m_SnapShot.pveModeCtrl) {
            m_SnapShot.pveModeCtrl->Load();
        }
        m_SnapShot.pveModeCtrl.reset();
        m_SnapShot.battleData.reset();
    } else {
        m_SnapShot.IsAvailable = false;
        PVEBattleField::AfterInitBattle(battleData);
    }
    ApplyMainLoopTimeScale();
}

void MainLevelBattleField::InitBattleCamera() {
    if (!OnlyLogicFight()) {
        PVEBattleField::InitBattleCamera();
    }
}

void MainLevelBattleField::ResetBattle() {
    m_SnapShot.IsAvailable = false;
    m_SnapShot.needSave = false;
    m_Mgr.ResumeBattle();
    ApplyMainLoopTimeScale();
}

void MainLevelBattleField::LogOut() {
    m_SnapShot.pveModeCtrl.reset();
    m_SnapShot.fighterLogic.reset();
    m_SnapShot.battleData.reset();
    m_SnapShot.IsAvailable = false;
    DisposeBattle(false);
    if (m_SnapShot.needSave) {
        m_SnapShot.needSave = false;
        DisposeLogic();
    }
}

void MainLevelBattleField::ApplyMainLoopTimeScale() {
    m_Mgr.ChangeTimeScale(engine::PlayerPrefs::GetInt("MainLoop_TimeScale", 1));
}

}  // namespace game
