#pragma once

// The mode tests' fixture: the battle kit with the units' real mode controllers, the
// level, free-battle and rank rows of the modes, proxies that keep every request sent to
// the logic and the battle server, and a galaxy room whose kept replies a test fills
// (KeptChallenges.h, for the tests that fill it). The set-up, tear-down and helpers are
// compiled once, in ModeKit.cpp: a test's file compiles none of the kit's.

#include <cstdint>
#include <memory>

#include "battle/core/EFreedomSubType.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/support/RequestLog.h"

namespace game {
class BattleServerProxy;
class LogicServerProxy;
}  // namespace game

namespace game::battletest {

struct KeptChallenges;

// Level 10: a free chapter with free battle 10 (victory: enemy main ship gone, defeat: own
// main ship gone). Level 11: the same, time-limited (barrier type 2, 60 s). Level 12: a
// free chapter whose free battle 12 allows reinforcements. Rank row 1: the arena's codes.
inline const char* const kModeLevelRows =
    "{ [10] = Row{ BarrierID = 10, BarrierType = 1, FreeBattleId = 10 },"
    "  [11] = Row{ BarrierID = 11, BarrierType = 2, FreeBattleId = 10, Time = 60000 },"
    "  [12] = Row{ BarrierID = 12, BarrierType = 1, FreeBattleId = 12, Reinforce = 1 } }";
inline const char* const kModeDungeonRows =
    "{ [10] = Row{ BarrierID = 10, VictoryCondition = 3, DefeatCondition = 1, EnemySquad = {}, ReinforceShip = {} },"
    "  [12] = Row{ BarrierID = 12, VictoryCondition = 4, DefeatCondition = 2, EnemySquad = {}, ReinforceShip = {} } }";
inline const char* const kModeRankRows = "{ [1] = Row{ id = 1, VictoryCondition = 3, DefeatCondition = 1 } }";

class ModeTest : public BattleKitTest {
protected:
    ModeTest();
    ~ModeTest() override;

    void SetUp() override;
    void TearDown() override;

    // Own main ship (slot 0) against an enemy main ship (slot 0), then the battle phase.
    void AddDuel();
    // Starts free battle `dungeonId` of the sub-type, then the battle phase.
    void StartFreedom(int32_t dungeonId, EFreedomSubType subType = EFreedomSubType::Normal);
    // Takes the ship out of the battle: the registry removes it in the step.
    void Kill(std::size_t record);

    int32_t Steps() const;
    bool Paused() const;

    std::shared_ptr<RequestLog> logicRequests = std::make_shared<RequestLog>();
    std::shared_ptr<RequestLog> battleRequests = std::make_shared<RequestLog>();

private:
    std::unique_ptr<LogicServerProxy> m_Logic;
    std::unique_ptr<BattleServerProxy> m_Battle;
    std::unique_ptr<KeptChallenges> m_Room;

protected:
    KeptChallenges& room;
};

}  // namespace game::battletest
