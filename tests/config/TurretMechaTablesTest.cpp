// Turret groups, the plane level key, the first entry of a quality, and the
// column key with a trailing blank.

#include "ConfigTestFixture.h"

#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

// Four tables share this fixture, each with a row helper of its own.
class TurretMechaTables : public ConfigTest {
protected:
    TurretMechaTables() {
        DefineRow<CSVTurretConfig>("TurretRow");
        DefineRow<CSVMechaLevelConfig>("MechaLevelRow");
        DefineRow<CSVMechaEntryConfig>("EntryRow");
        DefineRow<CSVMechaConfig>("MechaRow");
    }

    // Reduces a group to its row ids in list order. The list must not be null, so tests of a
    // missing group compare the pointer instead.
    static std::vector<int32_t> IdsOf(const CSVTurretConfig::ListPtr& list) {
        std::vector<int32_t> ids;
        for (const auto& row : *list) ids.push_back(row->iId);
        return ids;
    }
};

// The turrets of ship 10 have groups 1, 3, 2 and 1, so its largest group is 3 and group 1 lists
// rows 1 and 4 in key order. Ship 30 has groups 0 and -2 and gives 0, the same answer as the
// unknown ship 99, so 0 does not tell whether a ship has turrets.
TEST_F(TurretMechaTables, TurretGroupsByShip) {
    CSVTurretConfig::InitConfig(Lua(R"({
        [1] = TurretRow{ Id = 1, ShipId = 10, BatteryGroup = 1 }, [2] = TurretRow{ Id = 2, ShipId = 10, BatteryGroup = 3 },
        [3] = TurretRow{ Id = 3, ShipId = 10, BatteryGroup = 2 }, [4] = TurretRow{ Id = 4, ShipId = 10, BatteryGroup = 1 },
        [5] = TurretRow{ Id = 5, ShipId = 20, BatteryGroup = 1 }, [6] = TurretRow{ Id = 6, ShipId = 30, BatteryGroup = 0 },
        [7] = TurretRow{ Id = 7, ShipId = 30, BatteryGroup = -2 } })"));
    EXPECT_EQ(CSVTurretConfig::GetAirShipTurretMaxGroup(10), 3);
    EXPECT_EQ(CSVTurretConfig::GetAirShipTurretMaxGroup(30), 0);
    EXPECT_EQ(CSVTurretConfig::GetAirShipTurretMaxGroup(99), 0);
    EXPECT_EQ(IdsOf(CSVTurretConfig::GetTurretConfigsByGroupId(10, 1)), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(IdsOf(CSVTurretConfig::GetTurretConfigsByGroupId(20, 1)), (std::vector<int32_t>{5}));
    // Checked before the failing lookups below: asking for the largest group of an unknown ship
    // logs nothing.
    EXPECT_TRUE(errors.empty());

    // A group that is not found gives null and one error line, whether the ship is unknown or just
    // the group.
    EXPECT_EQ(CSVTurretConfig::GetTurretConfigsByGroupId(10, 9), nullptr);
    EXPECT_EQ(CSVTurretConfig::GetTurretConfigsByGroupId(99, 1), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"当前的炮台组未找到!  airShipId 10  groupId  9",
                                                "当前的炮台组未找到!  airShipId 99  groupId  1"}));

    // A reload rebuilds both indices from the new rows alone.
    CSVTurretConfig::InitConfig(Lua("{ [4] = TurretRow{ Id = 4, ShipId = 10, BatteryGroup = 1 } }"));
    EXPECT_EQ(IdsOf(CSVTurretConfig::GetTurretConfigsByGroupId(10, 1)), (std::vector<int32_t>{4}));
    EXPECT_EQ(CSVTurretConfig::GetAirShipTurretMaxGroup(10), 1);
}

// Lua receives the group as a list it can measure and index, and gets nil for a group that does
// not exist.
TEST_F(TurretMechaTables, TurretGroupListIsSharedWithLua) {
    Run(R"(
        local T = CSV.CSVTurretConfig
        T.InitConfig({ TurretRow{ Id = 1, ShipId = 10, BatteryGroup = 2 }, TurretRow{ Id = 2, ShipId = 10, BatteryGroup = 2 } })
        local list = T.GetTurretConfigsByGroupId(10, 2)
        count, second, max = #list, list[2].iId, T.GetAirShipTurretMaxGroup(10)
        missing = T.GetTurretConfigsByGroupId(10, 9) == nil
        kept = list
    )");
    EXPECT_EQ(Global<int>("count"), 2);
    EXPECT_EQ(Global<int>("second"), 2);
    EXPECT_EQ(Global<int>("max"), 2);
    EXPECT_TRUE(Global<bool>("missing"));
    // The list Lua holds outlives a reload.
    CSVTurretConfig::InitConfig(Lua("{}"));
    // The chunk's local variables are gone by now; the global kept is what still holds the list.
    Run("stillThere = kept[1].iId");
    EXPECT_EQ(Global<int>("stillThere"), 1);
}

// The index key is level * 256 + group, so the order of the arguments matters: level 3, group 5 is
// 773, but level 5, group 3 is 5 * 256 + 3 = 1283 and finds nothing.
TEST_F(TurretMechaTables, PlaneLevelKeyMultipliesTheLevel) {
    CSVMechaLevelConfig::InitConfig(Lua("{ [1] = MechaLevelRow{ ID = 1, level = 3, LevelGroup = 5 } }"));
    ASSERT_NE(CSVMechaLevelConfig::GetByLevelAndGroupLevel(3, 5), nullptr);
    EXPECT_EQ(CSVMechaLevelConfig::GetByLevelAndGroupLevel(3, 5)->iID, 1);
    EXPECT_EQ(CSVMechaLevelConfig::GetByLevelAndGroupLevel(5, 3), nullptr);
    // 773 = 3 * 256 + 5: the same key from level 0 and group 773.
    EXPECT_EQ(CSVMechaLevelConfig::GetByLevelAndGroupLevel(0, 773), CSVMechaLevelConfig::Get(1));

    // Level 1 of group 256 and level 2 of group 0 share 512.
    EXPECT_THROW(CSVMechaLevelConfig::InitConfig(Lua("{ MechaLevelRow{ ID = 1, level = 1, LevelGroup = 256 }, "
                                                     "MechaLevelRow{ ID = 2, level = 2, LevelGroup = 0 } }")),
                 ArgumentException);
    // The second row was stored under its Lua key before the index insert threw, so it is present
    // although its own level and group lead to the first row.
    EXPECT_TRUE(CSVMechaLevelConfig::Contains(2));
    EXPECT_EQ(CSVMechaLevelConfig::GetByLevelAndGroupLevel(2, 0)->iID, 1);
}

// Rows are visited by ascending key, so row 2 comes before row 4 even though the literal names 4
// first. A later row of the same quality is neither an error nor a replacement, and it stays
// reachable by its key.
TEST_F(TurretMechaTables, FirstEntryOfAQualityWins) {
    CSVMechaEntryConfig::InitConfig(
        Lua("{ [4] = EntryRow{ ID = 4, RequireQuality = 3 }, [2] = EntryRow{ ID = 2, RequireQuality = 3 } }"));
    EXPECT_EQ(CSVMechaEntryConfig::GetByQuality(3)->iID, 2);
    EXPECT_EQ(CSVMechaEntryConfig::Get(4)->iID, 4);
    CSVMechaEntryConfig::InitConfig(Lua("{ [5] = EntryRow{ ID = 5, RequireQuality = 1 } }"));
    // A reload also clears the quality index, or quality 3 would still find the old row.
    EXPECT_EQ(CSVMechaEntryConfig::GetByQuality(3), nullptr);
}

// The column's name is 'Advanced ' with a blank at its end. A row that spells it without the blank
// leaves the field absent, so trimming the name in the code would lose the value of row 1.
TEST_F(TurretMechaTables, TrailingBlankOfAColumnKeyIsKept) {
    CSVMechaConfig::InitConfig(
        Lua("{ [1] = MechaRow{ ID = 1, ['Advanced '] = 'a' }, [2] = MechaRow{ ID = 2, Advanced = 'b' } }"));
    EXPECT_EQ(CSVMechaConfig::Get(1)->sAdvanced, "a");
    EXPECT_EQ(CSVMechaConfig::Get(2)->sAdvanced, std::nullopt);
    Run("advanced = CSV.CSVMechaConfig.Get(1).sAdvanced");
    EXPECT_EQ(Global<std::string>("advanced"), "a");
}

}  // namespace
}  // namespace game::CSV::test
