#pragma once

// The result of a freedom battle (free chapters, the guild boss, galaxy challenges,
// entrusted chapters, multiplayer rooms, star-port guild fights, NPC, planet, mine and
// battle-sun monster fights, the damage test), whose kind is the battle's freedom
// sub-type. A time-limited battle counts its time every 1000 ms of step time (the player's
// damage per second, the DungeonTime event, defeat when time is up); every 500 ms the free
// battle row's victory code is tested, then its defeat code. A result pauses the battle,
// sends the ships' durability and reports by sub-type; in the level that "NewAccountBattle"
// names the battle is won and reported after the story plays. A battle reports once: a later
// end (FreedomBattleEnd) is logged and ignored. The fast fights and replays report their own way.
// Made shared: a result that disposes the battle keeps its controller alive to its end.

#include <cstdint>
#include <memory>

#include "battle/core/EFreedomSubType.h"
#include "battle/core/IFighter.h"
#include "battle/core/IUpdate.h"
#include "battle/units/ResultLatch.h"
#include "battle/weapons/PooledList.h"
#include "config/tables/CSVFreedomBattleDungeon.h"

namespace game {

class BattleData;
class FighterLogicColletion;

class FreedomBattleResultCtrl : public IUpdate, public std::enable_shared_from_this<FreedomBattleResultCtrl> {
public:
    static constexpr int32_t CHECK_TIME = 500;
    static constexpr int32_t DUNGEON_TIME_INTERVAL = 1000;

    void Init(int32_t dungeonID, int32_t freeBattleId);
    void Update(int32_t ms) override;
    virtual void BattleResult(bool isWin);
    void Dispose();
    // The guild boss and battle-sun monster fights always count time; others when the
    // level is time-limited (barrier type 2, 9 or 10).
    bool CheckShowTime() const;

    int32_t DungeonTime() const { return m_DungeonTime; }
    int32_t DpsTimeCount() const { return m_DpsTimeCount; }
    bool ResultState() const { return m_resultState.Reported(); }

protected:
    // False, with a log, when the battle has reported already; else marks it reported.
    bool TakeResult();

private:
    // True when the time is up and the battle was lost by it.
    bool CheckDungeonTime(int32_t ms);
    void CountDps();
    // The ship view closed, the settlement view opened, then the sub-type's message.
    void Report(bool isWin, const std::shared_ptr<BattleData>& battleData, EFreedomSubType subType);

    CSV::CSVFreedomBattleDungeon::Ptr m_FreedomBattleDungeonCfg;
    FighterLogicColletion* m_FighterLogicColletion = nullptr;
    PooledList<IFighter*> m_AirShipList;
    int32_t m_CumulativeTime = 0;
    int32_t m_DungeonIntervalTime = 0;
    int32_t m_DungeonTime = 0;
    int32_t m_DpsTimeCount = -1;
    bool m_ShowLeftTime = false;
    ResultLatch m_resultState{"FreedomBattleResultCtrl"};
};

// Shows the server's result when it came first, else sends the mine fight's result (the
// only sub-type that reports here); then closes the background battle.
class FastFightFreedomResultCtrl final : public FreedomBattleResultCtrl {
public:
    void BattleResult(bool isWin) override;
};

// Opens the Lua replay result screen and sends nothing.
class ReplayFreeResultCtrl final : public FreedomBattleResultCtrl {
public:
    void BattleResult(bool isWin) override;
};

}  // namespace game
