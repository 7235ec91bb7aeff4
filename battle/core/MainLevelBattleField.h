#pragma once

#include "battle/core/PVEBattleField.h"
#include "battle/core/SnapshotCtrl.h"

namespace game {

// The main level (levels of barrier type 4). Disposed with needSave, it keeps its battle:
// the view goes, the logic runs on without it while the field stays current, and the next
// start of the same level takes it up where it was. A start of another level drops it.
class MainLevelBattleField final : public PVEBattleField {
public:
    using PVEBattleField::PVEBattleField;

    void DisposeBattle(bool needSave) override;
    void ResetBattle() override;
    void DisposeFihgtCollection() override;
    void LogOut() override;
    void CancelFollow() override {}
    void InitBattleCamera() override;
    void CheckShowShipView() override {}

    const SnapshotCtrl& snapShot() const { return m_SnapShot; }

protected:
    void BeforeInitBattle(std::shared_ptr<BattleData> battleData) override;
    void AfterInitBattle(BattleData& battleData) override;

private:
    void ApplyMainLoopTimeScale();
    // The kept logic is not taken up again: its fighters go back to their pools.
    void DropKeptLogic();

    SnapshotCtrl m_SnapShot;
};

}  // namespace game
