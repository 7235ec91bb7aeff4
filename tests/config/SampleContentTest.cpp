// The sample rows of content/tables load through the sample loader, define
// every required global parameter, and hold together for a chapter battle;
// every table has its documented columns.

#include "ConfigTestFixture.h"

#include "config/CSVGlobalParam.h"
#include "config/GlobalParamKeys.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAirShipLevelConfig.h"
#include "config/tables/CSVAlarmCheckerConfig.h"
#include "config/tables/CSVArmourConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVCardConfig_N.h"
#include "config/tables/CSVChapterConfig.h"
#include "config/tables/CSVCrewAttrConfig.h"
#include "config/tables/CSVCrewConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVDropConfig.h"
#include "config/tables/CSVDropGroupConfig.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVFreedomBattleEnemyAid.h"
#include "config/tables/CSVGravitySummons.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "config/tables/CSVMechaRarityConfig.h"
#include "config/tables/CSVModelConfig.h"
#include "config/tables/CSVModelSoundConfig.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVRankConfig.h"
#include "config/tables/CSVRobotAirShipConfig.h"
#include "config/tables/CSVRobotConfig.h"
#include "config/tables/CSVRoundConfig.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "config/tables/CSVSkillModConfig.h"
#include "config/tables/CSVSoundGirlConfig.h"
#include "config/tables/CSVSpawnMonsterConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "config/tables/EquipSlotUnlockTable.h"
#include "config/tables/CSVSubShipConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game::CSV::test {
namespace {

// An unopenable path gives nullopt, while an existing but empty file gives an empty string, so the
// searcher can tell "no such module" from "module without text". Binary mode keeps the bytes as
// they are on disk, with no newline translation on platforms that do it.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// GoogleTest builds a new fixture object for each TEST_F, so the constructor loads the tables
// again before every test below. Lua globals set there (loader, failed) are the starting point of
// the test bodies, which run more Lua through Run and read results back with Global.
class SampleContent : public ConfigTest {
protected:
    SampleContent() {
        // getenv returns null when the variable is unset, and only then does the compiled-in
        // fallback path apply. A variable that is set but empty still counts as set and leaves the
        // relative path "content".
        const char* source = std::getenv("GAME_SOURCE_DIR");
        const std::filesystem::path content =
            std::filesystem::path(source ? source : GAME_SOURCE_DIR_FALLBACK) / "content";
        // The path is captured by value because the searcher is called after this constructor's
        // locals are gone, for instance when a test body triggers another require. Names it does
        // not know yield nullopt rather than an error.
        state.AddSearcher([content](const std::string& name) -> std::optional<std::string> {
            if (name == "config_loader") return ReadFile(content / "lua" / "config_loader.lua");
            // The prefix "tables." is seven characters, so substr(7) leaves the bare table name:
            // "tables.CSVHangarConfig" becomes content/tables/CSVHangarConfig.lua.
            if (name.starts_with("tables.")) return ReadFile(content / "tables" / (name.substr(7) + ".lua"));
            return std::nullopt;
        });
        // Both names are assigned without local, since a local would end with this chunk and the
        // tests could not reach it. The searcher has to be registered before this line, as the
        // require goes through it. LoadAll returns the list of names that failed, which
        // EveryTableLoadsWithoutErrors joins and checks.
        Run("loader = require('config_loader') failed = loader.LoadAll()");
    }

    // Every skill a fighter casts needs its definition, and attributes and bullets at
    // level 0, the level a battle makes turret, monster and plane skills at.
    static void ExpectSkill(int32_t skillId) {
        // The trace adds the skill id to failures raised in this helper, which would otherwise
        // look the same for every monster and mecha that calls it.
        SCOPED_TRACE("skill " + std::to_string(skillId));
        EXPECT_TRUE(CSVSkillConfig_N::Contains(skillId));
        EXPECT_NE(CSVSkillAttrConfig::Get(skillId, 0), nullptr);
        const auto bullet = CSVBulletAttrConfig::Get(skillId, 0);
        // A fatal assertion leaves only this helper, not the calling test. It protects the two
        // dereferences below, and the caller's loop still goes on to the next skill.
        ASSERT_NE(bullet, nullptr);
        // The track and damage checker ids come from the level 0 bullet row, not from the skill
        // row, so a skill is complete only when its bullet's own references resolve too.
        EXPECT_TRUE(CSVBulletTrackConfig::Contains(bullet->iRouteId));
        EXPECT_TRUE(CSVDamageCheckerConfig::Contains(bullet->iDamageCheckId));
    }
};

// Each table loads on its own: a bad one is reported, and the tables after
// it still load.
TEST_F(SampleContent, ABadTableStopsOnlyItself) {
    // Replacing functions on the module table works because LoadAll is called again afterwards and
    // require hands out the same table. The original RowsOf is kept in the global rowsOf so that
    // other names still get their real rows. The two bad tables fail in different ways: one
    // returns a row with nothing but an ID, the other raises an error while its rows are fetched.
    Run(R"(
        reported = {}
        function loader.ReportFailure(name, message) reported[#reported + 1] = name .. ': ' .. message end
        rowsOf = loader.RowsOf
        function loader.RowsOf(name)
            if name == 'CSVArmourConfig' then return { [5] = { ID = 5 } } end
            if name == 'CSVHangarConfig' then error('no rows for ' .. name) end
            return rowsOf(name)
        end
        failures = table.concat(loader.LoadAll(), ', ')
        first = reported[1]
        second = reported[2])");
    // An exact match proves two things at once: loading went on after the first failure, and no
    // third table was dragged down. The order of the names follows the order in which the loader
    // reports them.
    EXPECT_EQ(Global<std::string>("failures"), "CSVArmourConfig, CSVHangarConfig");
    // Row 5 holds only ID, so the int column UnlockCard reads as nil. The message must name the
    // expected type and the column here, and the row and table in the next check, so that a
    // content author can find the cell. Substring searches leave room for other text around these
    // parts.
    EXPECT_NE(Global<std::string>("first").find("int expected, got nil in column 'UnlockCard'"), std::string::npos)
        << Global<std::string>("first");
    EXPECT_NE(Global<std::string>("first").find("in row 5 of CSVArmourConfig"), std::string::npos);
    // Lua's error puts the chunk position in front of a string message, so the text is searched
    // for rather than compared whole.
    EXPECT_NE(Global<std::string>("second").find("no rows for CSVHangarConfig"), std::string::npos);
    // The override of loader.RowsOf is still in place in this Lua state, so the ids are taken
    // through the saved rowsOf. The last entry is read from loader.Tables instead of being named,
    // which keeps the check at the end of the load order when tables are added. One missing id
    // turns loadedAround false for good.
    Run(R"(
        loadedAround = true
        for _, name in ipairs({ 'CSVAirShipConfig', 'CSVMechaConfig', loader.Tables[#loader.Tables] }) do
            local id = next(rowsOf(name))
            loadedAround = loadedAround and CSV[name].Contains(id)
        end)");
    EXPECT_TRUE(Global<bool>("loadedAround")) << "the tables before and after the bad ones loaded";
}

TEST_F(SampleContent, EveryTableLoadsWithoutErrors) {
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Uses the failed list the constructor stored; nothing is loaded a second time here.
    Run("failures = table.concat(failed, ', ')");
    EXPECT_EQ(Global<std::string>("failures"), "");
    // For each listed table one key is taken from the raw rows and looked up through the bound
    // class. This shows that the rows reached the class, not that every row did, because next
    // yields just one key in no particular order. The closing assignment is to globals so that C++
    // can read the results.
    Run(R"(
        local empty = {}
        for _, name in ipairs(loader.Tables) do
            local firstKey = next(loader.RowsOf(name))
            if CSV[name].Get(firstKey) == nil then empty[#empty + 1] = name end
        end
        count, missing = #loader.Tables, table.concat(empty, ', ')
    )");
    EXPECT_EQ(Global<std::string>("missing"), "");
    // A lower bound, so tables can be added without touching this line. It equals the 44 entries
    // in the column count test below.
    EXPECT_GE(Global<int>("count"), 44);
    // Comparing with an empty vector instead of calling empty() makes a failure print the names of
    // the missing parameters.
    EXPECT_EQ(MissingGlobalParams(), std::vector<std::string>{});
}

// Follows the references a battle would follow: chapter to levels, level to rounds, round to
// spawns, spawn to formation and monster, monster to model and skills. A fatal assertion in this
// body ends the whole test, so the first broken link hides later ones; the trace tells which level
// it belongs to.
TEST_F(SampleContent, ChapterBattleFindsWhatItNeeds) {
    const auto levels = CSVLevelDataConfig::GetLevelDatasByChapterId(1);
    ASSERT_NE(levels, nullptr);
    for (const auto& level : *levels) {
        SCOPED_TRACE("level " + std::to_string(level->iBarrierID));
        // An absent list counts as empty, so a level without rounds passes with no iterations.
        // value_or returns a vector by value, and the range-for keeps that temporary alive for the
        // loop.
        for (int32_t roundId : level->iListRoundID.value_or(std::vector<int32_t>{})) {
            const auto round = CSVRoundConfig::Get(roundId);
            ASSERT_NE(round, nullptr);
            // The spawn table is keyed by wave here, and the round's iMonsterGroupId serves as
            // that wave id.
            const auto spawns = CSVSpawnMonsterConfig::GetConfigsByWaveID(round->iMonsterGroupId);
            ASSERT_NE(spawns, nullptr);
            for (const auto& spawn : *spawns) {
                // Only the absence of an exception is tested; the returned list is not looked at.
                EXPECT_NO_THROW(CSVSpawnMonsterFormConfig::GetFormList(spawn->iMonFormId));
                // sMonsterGroup is text with '#' between its fields, and the first field is the id
                // of an attribute scale row. A value such as "12#3" would be looked up as 12, with
                // the rest ignored.
                const auto scale =
                    CSVMonsterAttrScaleConfig::Get(ParseInt(Split(spawn->sMonsterGroup.value_or(""), '#')[0]));
                ASSERT_NE(scale, nullptr);
                // The spawn does not name its monster directly: the scale row found above supplies
                // the monster id, so both rows must exist.
                const auto monster = CSVMonsterConfig_N::Get(scale->iMonsterId);
                ASSERT_NE(monster, nullptr);
                EXPECT_TRUE(CSVAssetConfig::Contains(monster->iModel));
                for (int32_t skill : monster->iListMonsterSikillId.value_or(std::vector<int32_t>{})) ExpectSkill(skill);
            }
        }
    }
    // Asking with 103 has to give the level whose iBarrierID is 102, so both the sample rows and
    // this lookup depend on those ids staying as they are.
    EXPECT_EQ(CSVLevelDataConfig::GetLastLevelCfg(103)->iBarrierID, 102);
}

TEST_F(SampleContent, ShipsFindTheirPartsAndLevels) {
    // These ids are fixed in the test, so both ships must remain in the sample rows.
    for (int32_t shipId : {1001, 1002}) {
        SCOPED_TRACE("ship " + std::to_string(shipId));
        const auto ship = CSVAirShipConfig::Get(shipId);
        ASSERT_NE(ship, nullptr);
        EXPECT_GT(ship->Size(), 0);
        EXPECT_TRUE(CSVAssetConfig::Contains(ship->iShipMode));
        // The level row is found by the pair of group and starting level. The result is dropped;
        // the check is that the lookup does not throw.
        EXPECT_NO_THROW(CSVAirShipLevelConfig::Get(ship->iLevelGroup, ship->iInitialLevel));
        for (int32_t turretId : ship->iListTowerId.value_or(std::vector<int32_t>{})) {
            const auto turret = CSVTurretConfig::Get(turretId);
            ASSERT_NE(turret, nullptr);
            // The link must hold in both directions: the ship lists the turret, and the turret
            // names the same ship. A turret copied from another ship without changing iShipId
            // fails here.
            EXPECT_EQ(turret->iShipId, shipId);
        }
        // This lookup starts from the ship id and not from iListTowerId, so it needs turret rows
        // that belong to the ship even if the list were empty.
        EXPECT_GT(CSVTurretConfig::GetAirShipTurretMaxGroup(shipId), 0);
        for (int32_t hangarId : ship->iListHangarId.value_or(std::vector<int32_t>{})) {
            const auto hangar = CSVHangarConfig::Get(hangarId);
            ASSERT_NE(hangar, nullptr);
            const auto mecha = CSVMechaConfig::Get(hangar->iMechaId);
            ASSERT_NE(mecha, nullptr);
            // Only existence of the mecha to switch to is checked; its own level rows and skills
            // are covered only if a hangar holds it too.
            EXPECT_TRUE(CSVMechaConfig::Contains(mecha->iSwitchMecha));
            // The level comes first and the group second, the reverse of the
            // CSVAirShipLevelConfig::Get call above. Both are integers, so swapped arguments would
            // still compile.
            EXPECT_NE(CSVMechaLevelConfig::GetByLevelAndGroupLevel(1, mecha->iLevelGroup), nullptr);
            for (int32_t skill : mecha->iListSkill.value_or(std::vector<int32_t>{})) ExpectSkill(skill);
        }
    }
    // A separate chain from the two ships above: the dungeon table yields a robot ship id, that
    // row names a ship, and the ship must exist.
    const auto robotShip = CSVRobotAirShipConfig::Get(CSVFreedomBattleDungeon::GetRobotAirShipID(1, 0));
    ASSERT_NE(robotShip, nullptr);
    EXPECT_TRUE(CSVAirShipConfig::Contains(robotShip->iShipID));
}

// One row per table class, pairing what the loaded class reports with what the test expects. The
// column count is compared with documented, and dataList is expected to be zero.
struct TableFacts {
    const char* name;
    std::size_t columns;
    // Written by hand in the list below, so adding or removing a column in a table class means
    // changing its number there as well.
    std::size_t documented;
    std::size_t dataList;
};

TEST_F(SampleContent, ColumnCountsAsDocumentedAndNoDataList) {
    // The sizes are copied while this array is built, which is after the constructor has loaded
    // the tables. A DataList of zero therefore describes a class that has already gone through
    // loading, not one waiting for its rows.
    const TableFacts tables[] = {
        {CSVGlobalParam::TypeName(), CSVGlobalParam::Columns().Count(), 4, CSVGlobalParam::DataList.size()},
        {CSVAirShipConfig::TypeName(), CSVAirShipConfig::Columns().Count(), 105, CSVAirShipConfig::DataList.size()},
        {CSVAirShipLevelConfig::TypeName(), CSVAirShipLevelConfig::Columns().Count(), 22,
         CSVAirShipLevelConfig::DataList.size()},
        {CSVSubShipConfig::TypeName(), CSVSubShipConfig::Columns().Count(), 11, CSVSubShipConfig::DataList.size()},
        {CSVShipSkinConfig::TypeName(), CSVShipSkinConfig::Columns().Count(), 15, CSVShipSkinConfig::DataList.size()},
        {CSVArmourConfig::TypeName(), CSVArmourConfig::Columns().Count(), 5, CSVArmourConfig::DataList.size()},
        {CSVSpecialEquipConfig::TypeName(), CSVSpecialEquipConfig::Columns().Count(), 5,
         CSVSpecialEquipConfig::DataList.size()},
        {CSVTurretConfig::TypeName(), CSVTurretConfig::Columns().Count(), 32, CSVTurretConfig::DataList.size()},
        {CSVHangarConfig::TypeName(), CSVHangarConfig::Columns().Count(), 15, CSVHangarConfig::DataList.size()},
        {CSVMechaConfig::TypeName(), CSVMechaConfig::Columns().Count(), 77, CSVMechaConfig::DataList.size()},
        {CSVMechaLevelConfig::TypeName(), CSVMechaLevelConfig::Columns().Count(), 8,
         CSVMechaLevelConfig::DataList.size()},
        {CSVMechaRarityConfig::TypeName(), CSVMechaRarityConfig::Columns().Count(), 13,
         CSVMechaRarityConfig::DataList.size()},
        {CSVMechaEntryConfig::TypeName(), CSVMechaEntryConfig::Columns().Count(), 13,
         CSVMechaEntryConfig::DataList.size()},
        {CSVMechaBehaviorArgsConfig::TypeName(), CSVMechaBehaviorArgsConfig::Columns().Count(), 16,
         CSVMechaBehaviorArgsConfig::DataList.size()},
        {CSVCrewConfig::TypeName(), CSVCrewConfig::Columns().Count(), 21, CSVCrewConfig::DataList.size()},
        {CSVCrewAttrConfig::TypeName(), CSVCrewAttrConfig::Columns().Count(), 13, CSVCrewAttrConfig::DataList.size()},
        {CSVRobotConfig::TypeName(), CSVRobotConfig::Columns().Count(), 12, CSVRobotConfig::DataList.size()},
        {CSVRobotAirShipConfig::TypeName(), CSVRobotAirShipConfig::Columns().Count(), 8,
         CSVRobotAirShipConfig::DataList.size()},
        {CSVModelConfig::TypeName(), CSVModelConfig::Columns().Count(), 4, CSVModelConfig::DataList.size()},
        {CSVModelSoundConfig::TypeName(), CSVModelSoundConfig::Columns().Count(), 14,
         CSVModelSoundConfig::DataList.size()},
        {CSVSoundGirlConfig::TypeName(), CSVSoundGirlConfig::Columns().Count(), 24,
         CSVSoundGirlConfig::DataList.size()},
        {CSVAssetConfig::TypeName(), CSVAssetConfig::Columns().Count(), 8, CSVAssetConfig::DataList.size()},
        {CSVSkillConfig_N::TypeName(), CSVSkillConfig_N::Columns().Count(), 17, CSVSkillConfig_N::DataList.size()},
        {CSVSkillAttrConfig::TypeName(), CSVSkillAttrConfig::Columns().Count(), 26,
         CSVSkillAttrConfig::DataList.size()},
        {CSVSkillModConfig::TypeName(), CSVSkillModConfig::Columns().Count(), 6, CSVSkillModConfig::DataList.size()},
        {CSVBulletAttrConfig::TypeName(), CSVBulletAttrConfig::Columns().Count(), 25,
         CSVBulletAttrConfig::DataList.size()},
        {CSVBulletTrackConfig::TypeName(), CSVBulletTrackConfig::Columns().Count(), 9,
         CSVBulletTrackConfig::DataList.size()},
        {CSVDamageCheckerConfig::TypeName(), CSVDamageCheckerConfig::Columns().Count(), 6,
         CSVDamageCheckerConfig::DataList.size()},
        {CSVBuffConfig_N::TypeName(), CSVBuffConfig_N::Columns().Count(), 11, CSVBuffConfig_N::DataList.size()},
        {CSVCardConfig_N::TypeName(), CSVCardConfig_N::Columns().Count(), 13, CSVCardConfig_N::DataList.size()},
        {CSVAlarmCheckerConfig::TypeName(), CSVAlarmCheckerConfig::Columns().Count(), 4,
         CSVAlarmCheckerConfig::DataList.size()},
        {CSVGravitySummons::TypeName(), CSVGravitySummons::Columns().Count(), 16, CSVGravitySummons::DataList.size()},
        {CSVMonsterConfig_N::TypeName(), CSVMonsterConfig_N::Columns().Count(), 45,
         CSVMonsterConfig_N::DataList.size()},
        {CSVMonsterAttrScaleConfig::TypeName(), CSVMonsterAttrScaleConfig::Columns().Count(), 10,
         CSVMonsterAttrScaleConfig::DataList.size()},
        {CSVRoundConfig::TypeName(), CSVRoundConfig::Columns().Count(), 21, CSVRoundConfig::DataList.size()},
        {CSVSpawnMonsterConfig::TypeName(), CSVSpawnMonsterConfig::Columns().Count(), 5,
         CSVSpawnMonsterConfig::DataList.size()},
        {CSVSpawnMonsterFormConfig::TypeName(), CSVSpawnMonsterFormConfig::Columns().Count(), 11,
         CSVSpawnMonsterFormConfig::DataList.size()},
        {CSVLevelDataConfig::TypeName(), CSVLevelDataConfig::Columns().Count(), 62,
         CSVLevelDataConfig::DataList.size()},
        {CSVChapterConfig::TypeName(), CSVChapterConfig::Columns().Count(), 17, CSVChapterConfig::DataList.size()},
        {CSVFreedomBattleDungeon::TypeName(), CSVFreedomBattleDungeon::Columns().Count(), 11,
         CSVFreedomBattleDungeon::DataList.size()},
        {CSVFreedomBattleEnemyAid::TypeName(), CSVFreedomBattleEnemyAid::Columns().Count(), 4,
         CSVFreedomBattleEnemyAid::DataList.size()},
        {CSVRankConfig::TypeName(), CSVRankConfig::Columns().Count(), 20, CSVRankConfig::DataList.size()},
        {CSVDropConfig::TypeName(), CSVDropConfig::Columns().Count(), 12, CSVDropConfig::DataList.size()},
        {CSVDropGroupConfig::TypeName(), CSVDropGroupConfig::Columns().Count(), 9, CSVDropGroupConfig::DataList.size()},
    };
    // Non-fatal checks let one run report every table that differs, and the streamed name tells
    // which one, since the loop gives all failures the same source position.
    for (const TableFacts& table : tables) {
        EXPECT_EQ(table.columns, table.documented) << table.name;
        EXPECT_EQ(table.dataList, 0u) << table.name;
    }
}

}  // namespace
}  // namespace game::CSV::test
