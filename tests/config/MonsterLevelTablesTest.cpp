// Waves and formations, the main line, free-battle ships, rank tiers and drop groups.

#include "ConfigTestFixture.h"

#include "config/tables/CSVDropGroupConfig.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVRankConfig.h"
#include "config/tables/CSVSpawnMonsterConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

// Reads one ID field from every row of a list, in list order. A null list gives an empty result
// too, so tests that care about null compare the lookup itself with nullptr.
template <class Row>
std::vector<int32_t> KeysOf(const std::shared_ptr<std::vector<std::shared_ptr<Row>>>& list, int32_t Row::*id) {
    std::vector<int32_t> ids;
    if (list) {
        for (const auto& row : *list) ids.push_back((*row).*id);
    }
    return ids;
}

class MonsterLevelTables : public ConfigTest {
protected:
    // The names given here are the functions the Lua chunks call to make rows, so a test writes
    // just the cells it depends on.
    MonsterLevelTables() {
        DefineRow<CSVSpawnMonsterConfig>("SpawnRow");
        DefineRow<CSVSpawnMonsterFormConfig>("SlotRow");
        DefineRow<CSVLevelDataConfig>("LevelRow");
        DefineRow<CSVFreedomBattleDungeon>("FreeRow");
        DefineRow<CSVRankConfig>("TierRow");
        DefineRow<CSVDropGroupConfig>("DropRow");
    }

    // Main line 1 -> 2 -> 3; `eventsOf` lists the levels that carry events.
    void LoadMainLine(const std::string& eventsOf) {
        // eventsOf is pasted into a Lua list: "" marks no level, "1, 2" marks two. Type 4 makes a
        // main line level, and the last level points to 0, an ID no row has.
        Run("local events = {" + eventsOf + R"(}
            local function Main(id, next)
                local e = {}
                for _, level in ipairs(events) do if level == id then e = { 9 } end end
                return LevelRow{ BarrierID = id, BarrierType = 4, NextBarrier = next, ChapterID = 1, Event = e }
            end
            line = { [1] = Main(1, 2), [2] = Main(2, 3), [3] = Main(3, 0) })");
        CSVLevelDataConfig::InitConfig(Global<lua::Table>("line"));
    }

    static int32_t LastOf(int32_t level) {
        const auto last = CSVLevelDataConfig::GetLastLevelCfg(level);
        return last ? last->iBarrierID : 0;
    }
};

TEST_F(MonsterLevelTables, WaveListsKeepLoadOrder) {
    const auto table =
        Lua("{ [3] = SpawnRow{ MonsterGroupId = 3, MonsterBunchID = 7 }, [1] = SpawnRow{ MonsterGroupId = 1, "
            "MonsterBunchID = 7 }, "
            "[2] = SpawnRow{ MonsterGroupId = 2, MonsterBunchID = 7 }, [4] = SpawnRow{ MonsterGroupId = 4, "
            "MonsterBunchID = 8 } }");
    // Loading the same table twice must not double the wave: an index that outlived the reset
    // would give six rows instead of three.
    CSVSpawnMonsterConfig::InitConfig(table);
    CSVSpawnMonsterConfig::InitConfig(table);
    // The rows are written as 3, 1, 2 but load by ascending key.
    EXPECT_EQ(KeysOf(CSVSpawnMonsterConfig::GetConfigsByWaveID(7), &CSVSpawnMonsterConfig::iMonsterGroupId),
              (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(CSVSpawnMonsterConfig::GetConfigsByWaveID(9), nullptr);
}

TEST_F(MonsterLevelTables, FormationOfNoSlotRaises) {
    CSVSpawnMonsterFormConfig::InitConfig(Lua(
        "{ SlotRow{ Id = 1, MonFormId = 5 }, SlotRow{ Id = 2, MonFormId = 5 }, SlotRow{ Id = 3, MonFormId = 6 } }"));
    EXPECT_EQ(KeysOf(CSVSpawnMonsterFormConfig::GetFormList(5), &CSVSpawnMonsterFormConfig::iId),
              (std::vector<int32_t>{1, 2}));
    // An unknown formation raises, unlike an unknown wave, which gives null; in Lua the exception
    // arrives as an error with its text.
    EXPECT_THROW(CSVSpawnMonsterFormConfig::GetFormList(7), KeyNotFoundException);
    EXPECT_NE(ErrorOf("CSV.CSVSpawnMonsterFormConfig.GetFormList(7)").find("was not present"), std::string::npos);
}

TEST_F(MonsterLevelTables, LastMainLineLevelSkipsOneLevelWithEvents) {
    struct Case {
        const char* eventsOf;
        int32_t lastOf3;
    };
    // Looking back from 3: with no events the answer is 2; if 2 has events it is 1; if 1 has them
    // as well, nothing is left before it and the result is null, shown as 0.
    const Case cases[] = {{"", 2}, {"2", 1}, {"1, 2", 0}};
    for (const Case& c : cases) {
        LoadMainLine(c.eventsOf);
        EXPECT_EQ(LastOf(3), c.lastOf3) << c.eventsOf;
        EXPECT_EQ(LastOf(1), 0) << c.eventsOf;
    }
}

TEST_F(MonsterLevelTables, OnlyMainLineLevelsLeadBackAndTheFirstWins) {
    // Levels 5, 6 and 7 all lead to 3. Level 5 loads first but is of type 3, not 4, so 6 is the
    // first that counts and 7 comes too late.
    CSVLevelDataConfig::InitConfig(
        Lua(R"({ [5] = LevelRow{ BarrierID = 5, BarrierType = 3, NextBarrier = 3, ChapterID = 2 },
        [6] = LevelRow{ BarrierID = 6, BarrierType = 4, NextBarrier = 3, ChapterID = 2 },
        [7] = LevelRow{ BarrierID = 7, BarrierType = 4, NextBarrier = 3, ChapterID = 1 },
        [8] = LevelRow{ BarrierID = 8, BarrierType = 4, NextBarrier = 4, ChapterID = 2 } })"));
    EXPECT_EQ(LastOf(3), 6);
    // Without an "Event" cell a level counts as one without events.
    EXPECT_EQ(LastOf(4), 8);
    // Chapter lists are not limited to the main line, so level 5 of type 3 is included.
    EXPECT_EQ(KeysOf(CSVLevelDataConfig::GetLevelDatasByChapterId(2), &CSVLevelDataConfig::iBarrierID),
              (std::vector<int32_t>{5, 6, 8}));
    EXPECT_EQ(CSVLevelDataConfig::GetLevelDatasByChapterId(3), nullptr);
}

TEST_F(MonsterLevelTables, ReloadLeavesEachLevelOnce) {
    LoadMainLine("");
    LoadMainLine("");
    EXPECT_EQ(KeysOf(CSVLevelDataConfig::GetLevelDatasByChapterId(1), &CSVLevelDataConfig::iBarrierID),
              (std::vector<int32_t>{1, 2, 3}));
    Run("last = CSV.CSVLevelDataConfig.GetLastLevelCfg(3).iBarrierID chapter = "
        "#CSV.CSVLevelDataConfig.GetLevelDatasByChapterId(1)");
    EXPECT_EQ(Global<int>("last"), 2);
    EXPECT_EQ(Global<int>("chapter"), 3);
}

TEST_F(MonsterLevelTables, FreeBattleShipsByLevelAndPosition) {
    CSVFreedomBattleDungeon::InitConfig(
        Lua("{ [1] = FreeRow{ BarrierID = 12, EnemySquad = { '1#501', '2#502' }, ReinforceShip = { '1#601#0#3' } } }"));
    // The position is the index in the list from 0, not the number before the '#': position 1 is
    // the entry '2#502', and its second piece is the ship. Further pieces, as in '1#601#0#3', do
    // not change that.
    EXPECT_EQ(CSVFreedomBattleDungeon::GetRobotAirShipID(12, 1), 502);
    EXPECT_EQ(CSVFreedomBattleDungeon::GeAidAirShipID(12, 0), 601);
    EXPECT_THROW(CSVFreedomBattleDungeon::GetRobotAirShipID(12, 2), KeyNotFoundException);
    // The row's key is 1 but its level is 12; ships are looked up by level, so 1 is unknown.
    EXPECT_THROW(CSVFreedomBattleDungeon::GeAidAirShipID(1, 0), KeyNotFoundException);
    Run("ship = CSV.CSVFreedomBattleDungeon.GetRobotAirShipID(12, 0)");
    EXPECT_EQ(Global<int>("ship"), 501);
}

TEST_F(MonsterLevelTables, BadFreeBattleRowsStopTheLoad) {
    // Besides the repeated level: no ship piece, a ship that is no number, and a missing
    // ReinforceShip cell.
    const char* rows[] = {
        "FreeRow{ BarrierID = 12, EnemySquad = { '1#1' }, ReinforceShip = {} }",  // a second row of level 12
        "FreeRow{ BarrierID = 13, EnemySquad = { '1' }, ReinforceShip = {} }",
        "FreeRow{ BarrierID = 13, EnemySquad = {}, ReinforceShip = { '1#y' } }",
        "FreeRow{ BarrierID = 13, EnemySquad = {} }",
    };
    for (const char* row : rows) {
        EXPECT_ANY_THROW(CSVFreedomBattleDungeon::InitConfig(
            Lua(std::string("{ FreeRow{ BarrierID = 12, EnemySquad = { '1#501' }, ReinforceShip = {} }, ") + row +
                ", FreeRow{ BarrierID = 14, EnemySquad = {}, ReinforceShip = {} } }")))
            << row;
        EXPECT_EQ(CSVFreedomBattleDungeon::GetRobotAirShipID(12, 0), 501) << row;
        // Contains goes by row key, here the position in the Lua list: the bad row 2 was added
        // before its ships were read, and row 3 was never reached.
        EXPECT_TRUE(CSVFreedomBattleDungeon::Contains(2)) << row;
        EXPECT_FALSE(CSVFreedomBattleDungeon::Contains(3)) << row;
    }
}

TEST_F(MonsterLevelTables, RankTiersHoldBothBounds) {
    CSVRankConfig::InitConfig(Lua(R"({ TierRow{ id = 1, GameType = 2, PlayerRankMin = 1, PlayerRankMax = 10 },
        TierRow{ id = 2, GameType = 2, PlayerRankMin = 11, PlayerRankMax = 20 },
        TierRow{ id = 3, GameType = 2, PlayerRankMin = 5, PlayerRankMax = 15 } })"));
    // Tier 3 overlaps both others, so 15 lies in 2 and 3, and 5 lies in 1 and 3; the tier loaded
    // first wins. Ranks 10 and 11 touch the bounds, while 0 and 25 lie outside all tiers.
    const std::pair<int32_t, int32_t> cases[] = {{10, 1}, {11, 2}, {15, 2}, {5, 1}, {0, 0}, {25, 0}};
    for (const auto& [rank, tier] : cases) {
        const auto found = CSVRankConfig::GetConfigByTypeAndRank(2, rank);
        EXPECT_EQ(found ? found->iid : 0, tier) << rank;
    }
    EXPECT_EQ(CSVRankConfig::GetConfigByTypeAndRank(3, 5), nullptr);
    Run("tier = CSV.CSVRankConfig.GetConfigByTypeAndRank(2, 11).iid");
    EXPECT_EQ(Global<int>("tier"), 2);
}

TEST_F(MonsterLevelTables, DropGroupsOncePerLoad) {
    const auto table =
        Lua("{ DropRow{ id = 1, GroupId = 4 }, DropRow{ id = 2, GroupId = 5 }, DropRow{ id = 3, GroupId = 4 } }");
    CSVDropGroupConfig::InitConfig(table);
    CSVDropGroupConfig::InitConfig(table);
    EXPECT_EQ(KeysOf(CSVDropGroupConfig::GetCfgByGroupID(4), &CSVDropGroupConfig::iid), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(CSVDropGroupConfig::GetCfgByGroupID(6), nullptr);
    // Lua gets the group's own list, not a copy.
    Run("local g = CSV.CSVDropGroupConfig.GetCfgByGroupID(4) g[1], g[2] = g[2], g[1]");
    // The swap made in Lua shows up here, so a script that reorders the list changes it for later
    // readers as well.
    EXPECT_EQ(KeysOf(CSVDropGroupConfig::GetCfgByGroupID(4), &CSVDropGroupConfig::iid), (std::vector<int32_t>{3, 1}));
}

}  // namespace
}  // namespace game::CSV::test
