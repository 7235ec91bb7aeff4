#pragma once

// The mode of a chapter battle (PVE): the monster waves (the virtual wave after a lost
// main-line battle), the result controller stepped right after them, the friendly
// reinforcements and the card controllers. A main-level battle kept in a snapshot keeps
// this controller, with its waves and result, and continues it.

#include <memory>

#include "battle/core/BattleData.h"
#include "battle/core/IModeCtrl.h"
#include "battle/units/FriendAidCtrl.h"
#include "battle/units/ModeCtrlBase.h"
#include "battle/units/MonsterWaveCtrl.h"
#include "battle/units/PVEBattleResultCtrl.h"

namespace game {

class FighterLogicColletion;

class PVEModeCtrl final : public ModeCtrlBase, public IPVEModeCtrl {
public:
    PVEModeCtrl() : m_FriendAidCtrl(std::make_unique<FriendAidCtrl>()) {}

    // The registry outlives the mode's battle.
    void Init(BattleData& battleData, FighterLogicColletion& fighterLogicColletion);
    void Update(int32_t deltaTime) override;
    void Dispose() override;
    bool ResultReported() const override;
    void Save() override;
    void Load() override;
    IPVEBattleResultCtrl* GetPVEBattleResultCtrl() override;
    // The round of the wave controller now running; 0 without one.
    int32_t RoundId() const override;

    MonsterWaveCtrl* GetMonsterWaveCtrl() const { return m_MonsterWaveCtrl.get(); }
    PVEBattleResultCtrl* GetResultCtrl() const { return m_BattleResultCtrl.get(); }
    // Null once disposed.
    FriendAidCtrl* GetFriendAidCtrl() const { return m_FriendAidCtrl.get(); }

private:
    std::unique_ptr<MonsterWaveCtrl> m_MonsterWaveCtrl;
    // Shared, so a step that ends the battle cannot free the controller under its own call.
    std::shared_ptr<PVEBattleResultCtrl> m_BattleResultCtrl;
    std::unique_ptr<FriendAidCtrl> m_FriendAidCtrl;
};

}  // namespace game
