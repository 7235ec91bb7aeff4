// The loading scheme, on the ship level table: key order and kinds of keys,
// absent cells, partial loads, reloads, the composite lookup, the Lua side.

#include "ConfigTestFixture.h"

#include <algorithm>

#include "config/tables/CSVAirShipLevelConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

using Level = CSVAirShipLevelConfig;

// The rows are written out in full here, so that a test can take away or replace a single column
// and know that nothing else is missing.
class TableScheme : public ConfigTest {
protected:
    // Without removes one column and returns the same row, so it can wrap LevelRow inside a table
    // literal. Columns other than the three arguments are fixed, and tests that need other values
    // change the row after building it.
    TableScheme() {
        Run(R"(
            function LevelRow(id, group, level)
                return { ID = id, LevelGroup = group, level = level, ItemCost = { "1#2" }, LevelMax = 9,
                    AttackScale = 1.5, HpScale = 1, ShieldScale = 1, LoadScale = 1, PlaneHpShieldPlusScale = 1,
                    PlaneAttackPlusScale = 1, MoveAccelerateScale = 1, LimitProficiencyLevel = 0,
                    CannonDeepen = 1, LaserDeepen = 1, ExplosiveDeepen = 1, AcidDeepen = 1, AntiCannonDeepen = 1,
                    AntiLaserDeepen = 1, AntiExplosiveDeepen = 1, AntiAcidDeepen = 1, HealDeepen = 0.25 }
            end
            function Without(row, key) row[key] = nil return row end)");
    }
};

// The first load is there so that the second has something to clear. Afterwards the one-argument
// Get returns null for a missing key, while Get by group and level throws.
TEST_F(TableScheme, EmptyTableLeavesEverythingEmpty) {
    Level::InitConfig(Lua("{ [1] = LevelRow(1, 1, 1) }"));
    Level::InitConfig(Lua("{}"));
    EXPECT_EQ(Level::Get(1), nullptr);
    EXPECT_FALSE(Level::Contains(1));
    EXPECT_THROW(Level::Get(1, 1), KeyNotFoundException);
    EXPECT_TRUE(Level::DataList.empty());
}

// Rows are found under their Lua key, not their ID column: key 40 holds the row with ID 4. The ID
// differs from the key on purpose, so that mixing them up would show.
TEST_F(TableScheme, RowsLoadUnderTheirLuaKeyWithEveryKindOfCell) {
    Level::InitConfig(Lua("{ [40] = LevelRow(4, 2, 7), name = LevelRow(5, 2, 8), [2.5] = LevelRow(6, 3, 1) }"));
    const auto row = Level::Get(40);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->iID, 4);
    EXPECT_EQ(row->ilevel, 7);
    EXPECT_EQ(row->fAttackScale, 1.5f);
    EXPECT_EQ(row->fHealDeepen, 0.25f);
    EXPECT_EQ(row->sListItemCost, (std::vector<std::string>{"1#2"}));
    // The text key is skipped; a fractional key is truncated.
    EXPECT_FALSE(Level::Contains(4));
    // Key 2.5 is stored as 2.
    EXPECT_TRUE(Level::Contains(2));
    // The skipped row of group 2, level 8 must not reach the level index either.
    EXPECT_THROW(Level::Get(2, 8), KeyNotFoundException);
    // The level key is group << 24 + level; the one-argument Get looks in the primary dictionary.
    EXPECT_EQ(Level::Get(2, 7), row);
    // 2 * 16777216 + 7 = 33554439 is a key of the level index and means nothing to the primary
    // dictionary.
    EXPECT_EQ(Level::Get(2 * (1 << 24) + 7), nullptr);
}

// Readers can tell a column that is not there from one that holds an empty list: the first leaves
// the optional empty, the second holds a list of size 0.
TEST_F(TableScheme, AbsentListStaysAbsentAndDiffersFromEmpty) {
    // The second row is built by a function called on the spot, because LevelRow always fills
    // ItemCost and it has to be replaced afterwards.
    Level::InitConfig(
        Lua("{ Without(LevelRow(1, 1, 1), 'ItemCost'), (function() local r = LevelRow(2, 1, 2) r.ItemCost = {} return "
            "r end)() }"));
    EXPECT_FALSE(Level::Get(1)->sListItemCost.has_value());
    ASSERT_TRUE(Level::Get(2)->sListItemCost.has_value());
    EXPECT_TRUE(Level::Get(2)->sListItemCost->empty());
}

// A missing number is an error, not a 0. The cells are read before the row is stored, so row 2
// leaves no trace, while row 1 stays complete in both the dictionary and the level index.
TEST_F(TableScheme, AbsentNumberStopsTheLoadInAscendingKeyOrder) {
    // Built in descending order: the walk still visits 1, 2, 3.
    const auto table =
        Lua("(function() local t = {} t[3] = LevelRow(3, 1, 3) t[2] = Without(LevelRow(2, 1, 2), 'HpScale') "
            "t[1] = LevelRow(1, 1, 1) return t end)()");
    try {
        // FAIL on the next line leaves the test at once, so the checks below run only after the
        // expected exception.
        Level::InitConfig(table);
        FAIL() << "the load went through";
    } catch (const lua::TypeError& e) {
        EXPECT_EQ(e.Expected(), "float");
        EXPECT_NE(std::string(e.what()).find("'HpScale'"), std::string::npos);
    }
    EXPECT_TRUE(Level::Contains(1));
    // Row 1 was already indexed when the load stopped, so each row is indexed as it is read and
    // not in a pass at the end.
    EXPECT_EQ(Level::Get(1, 1)->iID, 1);
    EXPECT_FALSE(Level::Contains(2));
    EXPECT_FALSE(Level::Contains(3));
}

// A bad cell's error names the table, the row key and the column, whatever
// went wrong with it.
TEST_F(TableScheme, ABadCellNamesTheTableTheRowAndTheColumn) {
    // The rows are kept as Lua source, so a failing case can print exactly what it loaded.
    struct Case {
        const char* rows;
        const char* message;
    };
    // The cases are a missing cell, a text in a number column, a number beyond 32 bits and a row
    // that is no table. 2^40 is a float in Lua, hence the '.0' in 1099511627776.0. The last case
    // fails before any column is read, so its message names the row alone.
    const Case cases[] = {
        {"{ [7] = Without(LevelRow(1, 1, 1), 'LevelMax') }",
         "int expected, got nil in column 'LevelMax' of field 'iLevelMax' in row 7 of CSVAirShipLevelConfig"},
        {"{ [3] = LevelRow(1, 'one', 1) }",
         "int expected, got string in column 'LevelGroup' of field 'iLevelGroup' in row 3 of CSVAirShipLevelConfig"},
        {"{ [-4] = LevelRow(1, 2^40, 1) }",
         "int expected, got out-of-range number 1099511627776.0 in column 'LevelGroup' of field 'iLevelGroup' in "
         "row -4 of CSVAirShipLevelConfig"},
        {"{ [1] = LevelRow(1, 1, 1), [8] = 8 }",
         "table expected, got number as a row in row 8 of CSVAirShipLevelConfig"},
    };
    for (const Case& c : cases) {
        try {
            Level::InitConfig(Lua(c.rows));
            // ADD_FAILURE records the problem and goes on, so the remaining cases are still tried.
            ADD_FAILURE() << c.rows << " loaded";
        } catch (const lua::TypeError& e) {
            // The whole text is compared, so a change to the wording or to the order of table, row
            // and column must be made here as well.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A NaN or infinite float cell, alone or in a list, is logged with its table, row and
// column and reads as 0; the rest of the row and the load go on.
TEST_F(TableScheme, FloatCellsThatAreNotFiniteReadAsZeroAndAreLogged) {
    // In Lua 0/0 is NaN and 1/0 and -1/0 are the infinities. They are set after LevelRow has
    // filled the row, since it takes no scales as arguments.
    Level::InitConfig(
        Lua("{ [6] = (function() local r = LevelRow(6, 1, 1) r.AttackScale = 0/0 r.HpScale = 1/0 "
            "r.ShieldScale = -1/0 return r end)(), [7] = LevelRow(7, 1, 2) }"));
    const auto row = Level::Get(6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->fAttackScale, 0.0f);
    EXPECT_EQ(row->fHpScale, 0.0f);
    EXPECT_EQ(row->fShieldScale, 0.0f);
    // A finite neighbour in the same row keeps its value.
    EXPECT_EQ(row->fLoadScale, 1.0f);
    EXPECT_TRUE(Level::Contains(7));
    for (const char* column : {"AttackScale", "HpScale", "ShieldScale"}) {
        const std::string line =
            std::string("CSVAirShipLevelConfig: column ") + column + " of row 6 is not a finite number; it reads as 0";
        // The line is searched for among all errors, so the order of the messages does not matter.
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    }

    // In a list just the bad element becomes 0: { 1, 1/0, 2 } reads as 1, 0, 2. The length and the
    // positions of the other elements stay, which matters to code that reads the list by index.
    CSVBulletTrackConfig::InitConfig(
        Lua("{ [3] = { RouteId = 3, RouteType = 3, BulletSpeed = 0/0, AngleSpeed = 90, StartPos = 0, Dir = 0, "
            "SpecialTrajectoryParam = { 1, 1/0, 2 } } }"));
    const auto track = CSVBulletTrackConfig::Get(3);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->fBulletSpeed, 0.0f);
    EXPECT_EQ(track->fListSpecialTrajectoryParam, (std::vector<float>{1.0f, 0.0f, 2.0f}));
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "CSVBulletTrackConfig: column SpecialTrajectoryParam of row 3 is not a finite number; it "
                        "reads as 0"),
              errors.end());
}

// Rows 1 and 2 both have group 2 and level 7, so both get the index key 2 * 16777216 + 7 =
// 33554439. Row 2 is stored under its Lua key first and the index insert then throws, which leaves
// it in the dictionary while the index still points to row 1. Row 3 is not reached.
TEST_F(TableScheme, DuplicateIndexKeyStopsAfterStoringTheRow) {
    EXPECT_THROW(Level::InitConfig(Lua("{ LevelRow(1, 2, 7), LevelRow(2, 2, 7), LevelRow(3, 2, 8) }")),
                 ArgumentException);
    EXPECT_EQ(Level::Get(2, 7)->iID, 1);
    EXPECT_TRUE(Level::Contains(2));
    EXPECT_FALSE(Level::Contains(3));
}

// The text in second place is not a row; the row before it stays loaded.
TEST_F(TableScheme, ValueThatIsNotATableStopsTheLoad) {
    EXPECT_THROW(Level::InitConfig(Lua("{ LevelRow(1, 1, 1), 'row' }")), lua::TypeError);
    EXPECT_TRUE(Level::Contains(1));
}

// InitConfig replaces the content of the dictionary and of the level index together. Row 2 was
// group 1, level 2, and that pair must throw after the reload instead of finding the old row.
TEST_F(TableScheme, ReloadKeepsOnlyTheSecondContent) {
    Level::InitConfig(Lua("{ LevelRow(1, 1, 1), LevelRow(2, 1, 2) }"));
    // This pointer shares ownership of the row, so dropping the table's own reference does not
    // destroy it.
    const auto kept = Level::Get(2);
    Level::InitConfig(Lua("{ [5] = LevelRow(5, 1, 5) }"));
    EXPECT_FALSE(Level::Contains(1));
    EXPECT_THROW(Level::Get(1, 2), KeyNotFoundException);
    EXPECT_EQ(Level::Get(1, 5)->iID, 5);
    // A reader holding an old row keeps a valid row.
    EXPECT_EQ(kept->ilevel, 2);
}

// Loads from Lua and reads through the same lookups as C++. Rawequal checks that the two ways to
// reach a row give one Lua object, so scripts may compare rows by identity. New builds a row
// straight from a Lua table, and assigning DataList writes through to the C++ list.
TEST_F(TableScheme, LuaLoadsAndReadsThroughTheBinding) {
    Run(R"(
        CSV.CSVAirShipLevelConfig.InitConfig({ LevelRow(1, 2, 7) })
        local row = CSV.CSVAirShipLevelConfig.Get(2, 7)
        id, scale, cost = row.iID, row.fAttackScale, row.sListItemCost[1]
        same = rawequal(CSV.CSVAirShipLevelConfig.Get(1), row)
        contains = CSV.CSVAirShipLevelConfig.Contains(1)
        built = CSV.CSVAirShipLevelConfig.New(LevelRow(9, 1, 1)).iID
        CSV.CSVAirShipLevelConfig.DataList = { row }
        listed = #CSV.CSVAirShipLevelConfig.DataList
    )");
    EXPECT_EQ(Global<int>("id"), 1);
    EXPECT_EQ(Global<float>("scale"), 1.5f);
    EXPECT_EQ(Global<std::string>("cost"), "1#2");
    EXPECT_TRUE(Global<bool>("same"));
    EXPECT_TRUE(Global<bool>("contains"));
    EXPECT_EQ(Global<int>("built"), 9);
    EXPECT_EQ(Global<int>("listed"), 1);
    ASSERT_EQ(Level::DataList.size(), 1u);
    // The list holds the table's own row and not a copy made on the way through Lua.
    EXPECT_EQ(Level::DataList[0], Level::Get(1));
    // DataList is static, so the row put in from Lua is taken out again;
    // EmptyTableLeavesEverythingEmpty expects an empty list.
    Level::DataList.clear();

    // Exceptions thrown in C++ arrive in Lua as errors that carry the message, for a failed lookup
    // as well as for a failed load.
    EXPECT_NE(ErrorOf("CSV.CSVAirShipLevelConfig.Get(2, 8)").find("was not present"), std::string::npos);
    EXPECT_NE(ErrorOf("CSV.CSVAirShipLevelConfig.InitConfig({ Without(LevelRow(1, 2, 7), 'LevelMax') })")
                  .find("int expected"),
              std::string::npos);
}

// Checks each listed table for the common members InitConfig, Get, Contains, New and DataList and
// for the lookups of its own. Whatever is absent is collected instead of stopping at the first, so
// one failing run names all the gaps. The names are sorted because pairs has no fixed order. A new
// table or lookup has to be added to this list by hand to be checked.
TEST_F(TableScheme, EveryTableAndLookupIsReachableFromLua) {
    Run(R"(
        local members = {
            CSVGlobalParam = { 'GetNumberByKey', 'GetStringByKey', 'GetNumberListByKey', 'GetStringListByKey' },
            CSVAirShipLevelConfig = { 'Get' }, CSVTurretConfig = { 'GetAirShipTurretMaxGroup', 'GetTurretConfigsByGroupId' },
            CSVMechaLevelConfig = { 'GetByLevelAndGroupLevel' }, CSVMechaEntryConfig = { 'GetByQuality' },
            CSVRobotConfig = { 'GetRobotAirShipID' }, CSVSkillAttrConfig = { 'Get', 'GetBulletOffests' },
            CSVBulletAttrConfig = { 'Get', 'TryGetBulletEvents', 'TryGetBulletBuff' },
            CSVSpawnMonsterConfig = { 'GetConfigsByWaveID' }, CSVSpawnMonsterFormConfig = { 'GetFormList' },
            CSVLevelDataConfig = { 'GetLevelDatasByChapterId', 'GetLastLevelCfg' },
            CSVFreedomBattleDungeon = { 'GetRobotAirShipID', 'GeAidAirShipID' },
            CSVRankConfig = { 'GetConfigByTypeAndRank' }, CSVDropGroupConfig = { 'GetCfgByGroupID' },
            CSVAirShipConfig = {}, CSVSubShipConfig = {}, CSVShipSkinConfig = {}, CSVArmourConfig = {}, CSVSpecialEquipConfig = {},
            CSVHangarConfig = {}, CSVMechaConfig = {}, CSVMechaRarityConfig = {}, CSVMechaBehaviorArgsConfig = {},
            CSVCrewConfig = {}, CSVCrewAttrConfig = {}, CSVRobotAirShipConfig = {}, CSVModelConfig = {},
            CSVModelSoundConfig = {}, CSVSoundGirlConfig = {}, CSVAssetConfig = {}, CSVSkillConfig_N = {},
            CSVSkillModConfig = {}, CSVBulletTrackConfig = {}, CSVDamageCheckerConfig = {}, CSVBuffConfig_N = {},
            CSVCardConfig_N = {}, CSVAlarmCheckerConfig = {}, CSVGravitySummons = {}, CSVMonsterConfig_N = {},
            CSVMonsterAttrScaleConfig = {}, CSVRoundConfig = {}, CSVChapterConfig = {}, CSVFreedomBattleEnemyAid = {},
            CSVDropConfig = {},
        }
        local absent = {}
        for name, own in pairs(members) do
            local class = CSV[name]
            if class == nil then absent[#absent + 1] = name else
                for _, member in ipairs({ 'InitConfig', 'Get', 'Contains', 'New', table.unpack(own) }) do
                    if type(class[member]) ~= 'function' then absent[#absent + 1] = name .. '.' .. member end
                end
                if class.DataList == nil then absent[#absent + 1] = name .. '.DataList' end
            end
        end
        table.sort(absent)
        missing = table.concat(absent, ', ')
    )");
    EXPECT_EQ(Global<std::string>("missing"), "");
}

}  // namespace
}  // namespace game::CSV::test
