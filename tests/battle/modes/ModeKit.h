#pragma once

// The mode tests' fixture: the battle kit with the units' real mode controllers, the
// level, free-battle and rank rows of the modes, proxies that keep every request sent to
// the logic and the battle server, and a galaxy room whose kept replies a test fills.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/IGalaxyRoomChallenges.h"
#include "battle/units/ResultServers.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVRankConfig.h"
#include "core/events/GameEventCenter.h"
#include "network/BattleServerProxy.h"
#include "network/LogicServerProxy.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/support/RequestLog.h"

namespace game::battletest {

struct KeptChallenges final : IGalaxyRoomChallenges {
    const pb::S2CStarPortChallenge* s2CStarPortChallenge() const override { return Get(starPort); }
    const pb::S2CGalaxyPlanetChallenge* s2CGalaxyPlanetChallenge() const override { return Get(planet); }
    const pb::S2CChallengeEntrustChapter* s2CChallengeEntrustChapter() const override { return Get(entrust); }
    const pb::S2CStarPortGensChallenge* s2CStarPortGensChallenge() const override { return Get(gensPort); }
    const pb::S2CGalaxyNPCChallenge* s2CGalaxyNPCChallenge() const override { return Get(npc); }
    const pb::S2CChallengeMonsterMine* s2CChallengeMonsterMine() const override { return Get(mine); }

    template <class T>
    static const T* Get(const std::optional<T>& kept) {
        return kept ? &*kept : nullptr;
    }
    std::optional<pb::S2CStarPortChallenge> starPort;
    std::optional<pb::S2CGalaxyPlanetChallenge> planet;
    std::optional<pb::S2CChallengeEntrustChapter> entrust;
    std::optional<pb::S2CStarPortGensChallenge> gensPort;
    std::optional<pb::S2CGalaxyNPCChallenge> npc;
    std::optional<pb::S2CChallengeMonsterMine> mine;
};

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
    void SetUp() override {
        BattleKitTest::SetUp();
        factory.unitModes = true;
        Load<CSV::CSVLevelDataConfig>(kModeLevelRows);
        Load<CSV::CSVFreedomBattleDungeon>(kModeDungeonRows);
        Load<CSV::CSVRankConfig>(kModeRankRows);
        ResultServers::SetProxies(&logic, &battle);
        IGalaxyRoomChallenges::InstallRoom(&room);
    }

    void TearDown() override {
        BattleKitTest::TearDown();
        ResultServers::SetProxies(nullptr, nullptr);
        IGalaxyRoomChallenges::InstallRoom(nullptr);
    }

    // Own main ship (slot 0) against an enemy main ship (slot 0), then the battle phase.
    void AddDuel() {
        script.AddShip(EFactionType::Defense, 0, 1000, 100, OWN_PLAYER);
        script.AddShip(EFactionType::Attacker, 0, 1000, 100, OTHER_PLAYER);
    }
    void StartFreedom(int32_t dungeonId, EFreedomSubType subType = EFreedomSubType::Normal) {
        script.data->DungeonID = dungeonId;
        mgr->InitFreedomBattle(script.data, false, subType);
        Step();
    }
    // Takes the ship out of the battle: the registry removes it in the step.
    void Kill(std::size_t record) { ShipOf(record)->SetHP(0); }

    int32_t Steps() const { return mgr->CurBattleField().LogicFrameCount(); }
    bool Paused() const { return mgr->TimeScaleNum() == 0; }

    std::shared_ptr<RequestLog> logicRequests = std::make_shared<RequestLog>();
    std::shared_ptr<RequestLog> battleRequests = std::make_shared<RequestLog>();
    LogicServerProxy logic{logicRequests};
    BattleServerProxy battle{battleRequests};
    KeptChallenges room;
};

}  // namespace game::battletest
