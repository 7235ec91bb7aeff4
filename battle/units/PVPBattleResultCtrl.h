#pragma once

// The result of a ship-against-ship battle (the arena and the galaxy duels). Every 500 ms
// of step time it tests the rank row's victory code, then its defeat code; a result pauses
// the battle, closes the ship view, sends the ships' durability and reports by the battle's
// kind. The pause screen's back button and the tutorial end the battle through the event
// AirShipPVPBattleEnd. A battle reports once: a later end is logged and ignored. The fast
// fights (logic only, in the background) and the replays report their own way. Made
// shared: a result that disposes the battle keeps its controller alive to its end.

#include <cstdint>
#include <memory>

#include "battle/core/EPVPBattleType.h"
#include "battle/core/IFighter.h"
#include "battle/core/IUpdate.h"
#include "battle/units/ResultLatch.h"
#include "battle/weapons/PooledList.h"
#include "config/tables/CSVRankConfig.h"

namespace game {

class FighterLogicColletion;

class PVPBattleResultCtrl : public IUpdate, public std::enable_shared_from_this<PVPBattleResultCtrl> {
public:
    static constexpr int32_t CHECK_TIME = 500;

    void Init(EPVPBattleType type);
    void Update(int32_t ms) override;
    virtual void BattleResult(bool isWin);
    void Dispose();

    EPVPBattleType PVPBattleType() const { return m_PVPBattleType; }
    bool ResultState() const { return m_resultState.Reported(); }

protected:
    // False, with a log, when the battle has reported already; else marks it reported.
    bool TakeResult();

private:
    // The report of the battle's kind (arena, friend, galaxy, star port, planet).
    void ReportByType(bool isWin);

    EPVPBattleType m_PVPBattleType = EPVPBattleType::None;
    CSV::CSVRankConfig::Ptr m_RankConfig;
    FighterLogicColletion* m_FighterLogicColletion = nullptr;
    PooledList<IFighter*> m_AirshipList;
    int32_t m_CheckTime = CHECK_TIME;
    int32_t m_CumulativeTime = 0;
    ResultLatch m_resultState{"PVPBattleResultCtrl"};
};

// Closes the background battle and shows the server's result when it came first;
// otherwise sends the result itself. Either way the background fight is forgotten.
class FastFightPVPResultCtrl final : public PVPBattleResultCtrl {
public:
    void BattleResult(bool isWin) override;
};

// Opens the Lua replay result screen and sends nothing.
class ReplayPVPResultCtrl final : public PVPBattleResultCtrl {
public:
    void BattleResult(bool isWin) override;
};

}  // namespace game
