#pragma once

// The result of a chapter battle (PVE). Every 500 ms of step time it tests the level's
// defeat code first, then its victory code: defeat when the player's main ship or every
// Defense ship is gone (or the virtual wave was passed), victory when every monster was
// spawned and killed and a boss's death effect has played out, or when the level's event
// was completed; a virtual wave is never won. A result pauses the battle and sends
// C2SNotifyBattleResult. The tutorial's skip and the pause screen's back button end the
// battle through AirShipPVEBattleEnd. A battle reports once: a later end is logged and
// ignored. Made and stepped by the PVE mode right after its wave controller.

#include <cstdint>

#include "battle/core/IFighter.h"
#include "battle/core/IModeCtrl.h"
#include "battle/core/IUpdate.h"
#include "battle/units/ResultLatch.h"
#include "battle/weapons/PooledList.h"
#include "config/tables/CSVLevelDataConfig.h"

namespace game {

class FighterLogicColletion;
class MonsterWaveCtrl;

class PVEBattleResultCtrl final : public IUpdate, public IPVEBattleResultCtrl {
public:
    static constexpr int32_t CHECK_TIME = 500;

    // Both outlive the controller's battle.
    void Init(MonsterWaveCtrl& monsterWaveCtrl, FighterLogicColletion& fighterLogicColletion);
    void Update(int32_t ms) override;
    void BattleResult(bool isWin, bool isClickBack);
    // A boss's death: victory waits until its death effect has played.
    void BossDead(int32_t monsterId);
    void EventCompletion() override;
    void PassVirtualWave() override;
    void Dispose();

    int32_t BossDeadTime() const { return m_BossDeadTime; }
    bool ResultState() const { return m_resultState.Reported(); }

private:
    // True when the level's defeat code holds; an unknown code is logged and does not.
    bool CheckDefeat();
    bool CheckVictory();
    // The screen point of the monster that died last, handed to Lua for the reward.
    void SendRewardPos();

    CSV::CSVLevelDataConfig::Ptr m_LevelDataConfig;
    FighterLogicColletion* m_FighterLogicColletion = nullptr;
    MonsterWaveCtrl* m_MonsterWaveCtrl = nullptr;
    PooledList<IFighter*> m_AirshipList;
    int32_t m_CkeckTime = CHECK_TIME;
    int32_t m_CumulativeTime = 0;
    int32_t m_BossDeadTime = 0;
    bool m_EventCompletion = false;
    bool m_passVirtureWave = false;
    ResultLatch m_resultState{"PVEBattleResultCtrl"};
};

}  // namespace game
