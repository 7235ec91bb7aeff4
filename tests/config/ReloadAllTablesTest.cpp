// Loading every table a second time from the same content leaves every lookup
// as the first load left it: each table's reset empties all of its own
// indices, so no list holds a row twice and no first-found lookup answers with
// a row of the previous load.

#include "GalaxyTablesFixture.h"

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipLevelConfig.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVCicConfig.h"
#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVDropGroupConfig.h"
#include "config/tables/CSVEquipChangeConfig.h"
#include "config/tables/CSVEquipCultivateConfig.h"
#include "config/tables/CSVFlyWordConfig.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVGuideConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "config/tables/CSVModelSoundConfig.h"
#include "config/tables/CSVRankConfig.h"
#include "config/tables/CSVRobotConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSpawnMonsterConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"

#include <functional>
#include <map>

namespace game::CSV::test {
namespace {

using Measures = std::vector<int64_t>;

// The test loads all tables, takes a snapshot of their lookups, loads again and compares. The
// constructor puts the loader module in the Lua global loader, which Rows and the test body rely
// on.
class ReloadAllTables : public Tables2Test {
protected:
    ReloadAllTables() { Run("loader = require('config_loader')"); }

    // The rows of the current load, in the order of the sample content's keys.
    template <class T>
    std::vector<typename T::Ptr> Rows() {
        // The keys come from Lua and the row objects from the C++ table, so the result reflects
        // what the last load left. Each call overwrites the global keys; nested calls do not
        // disturb each other because it is copied out before the rows are fetched.
        Run(std::string("keys = {} for key in pairs(loader.RowsOf('") + T::TypeName() +
            "')) do keys[#keys + 1] = key end");
        const auto keys = Global<std::optional<std::vector<int32_t>>>("keys").value();
        std::vector<typename T::Ptr> rows;
        for (int32_t key : keys) rows.push_back(T::Get(key));
        return rows;
    }

    // Position of `found` among the rows of the current load; -1 for null or a row of an earlier load.
    template <class T>
    int64_t PositionOf(const typename T::Ptr& found) {
        // Rows are compared by identity, not content: a stale row with equal cells is not found
        // and gives -1. A position, unlike a pointer, can be compared between two loads. The rows
        // are fetched anew per call, so a probe over n rows makes n + 1 passes.
        const auto rows = Rows<T>();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == found) return static_cast<int64_t>(i);
        }
        return -1;
    }

    // One measure per row of table T.
    template <class T, class F>
    Measures PerRow(F measure) {
        Measures result;
        for (const auto& row : Rows<T>()) result.push_back(static_cast<int64_t>(measure(*row)));
        return result;
    }

    // Giving -1 for null keeps a missing list apart from an empty one.
    template <class List>
    static int64_t SizeOf(const List& list) {
        return list ? static_cast<int64_t>(list->size()) : -1;
    }

    // Asks the lookups with key cells taken from the loaded rows themselves and keeps the answers
    // as numbers. A list filled twice shows as a larger size, a leftover first-found row as -1.
    std::map<std::string, Measures> Snapshot() {
        using Probe = std::function<Measures()>;
        // Names must be unique, since they become map keys and a repeated one would replace the
        // earlier measures.
        const std::vector<std::pair<std::string, Probe>> probes = {
            {"ship level",
             [&] {
                 return PerRow<CSVAirShipLevelConfig>([&](const auto& r) {
                     return PositionOf<CSVAirShipLevelConfig>(CSVAirShipLevelConfig::Get(r.iLevelGroup, r.ilevel));
                 });
             }},
            {"turret group",
             [&] {
                 // If the group index survived the reset, a group of 3 turrets would measure 6
                 // after the second load.
                 return PerRow<CSVTurretConfig>([](const auto& r) {
                     return SizeOf(CSVTurretConfig::GetTurretConfigsByGroupId(r.iShipId, r.iBatteryGroup));
                 });
             }},
            {"plane level",
             [&] {
                 return PerRow<CSVMechaLevelConfig>([&](const auto& r) {
                     // This lookup takes the level first and the group second, the reverse of the
                     // ship level probe; swapped integers would compile and ask for the wrong row.
                     return PositionOf<CSVMechaLevelConfig>(
                         CSVMechaLevelConfig::GetByLevelAndGroupLevel(r.ilevel, r.iLevelGroup));
                 });
             }},
            {"plane entry",
             [&] {
                 return PerRow<CSVMechaEntryConfig>([&](const auto& r) {
                     return PositionOf<CSVMechaEntryConfig>(CSVMechaEntryConfig::GetByQuality(r.iRequireQuality));
                 });
             }},
            {"robot fleet",
             [&] {
                 return PerRow<CSVRobotConfig>(
                     [](const auto& r) { return CSVRobotConfig::GetRobotAirShipID(r.iID, 0); });
             }},
            {"voices",
             [&] {
                 // This dictionary belongs to the row itself, so its size shows whether a row is
                 // filled more than once.
                 return PerRow<CSVModelSoundConfig>([](const auto& r) { return r.m_BattleStartSoundDict.size(); });
             }},
            {"skill level",
             [&] {
                 return PerRow<CSVSkillAttrConfig>([&](const auto& r) {
                     return PositionOf<CSVSkillAttrConfig>(CSVSkillAttrConfig::Get(r.iSkillId, r.iSkillLevel));
                 });
             }},
            {"bullet offsets",
             [&] {
                 return PerRow<CSVSkillAttrConfig>([](const auto& r) {
                     return SizeOf(CSVSkillAttrConfig::GetBulletOffests(r.iSkillId, r.iSkillLevel));
                 });
             }},
            {"bullet level",
             [&] {
                 return PerRow<CSVBulletAttrConfig>([&](const auto& r) {
                     return PositionOf<CSVBulletAttrConfig>(CSVBulletAttrConfig::Get(r.iSkillId, r.iSkillLevel));
                 });
             }},
            {"bullet events",
             [&] {
                 return PerRow<CSVBulletAttrConfig>([](const auto& r) {
                     int64_t events = 0;
                     // Conditions 0 to 7 are tried one by one, and those without a list add
                     // nothing. The row's measure is the sum, so a condition numbered above 7
                     // would go uncounted until this bound is raised.
                     for (int32_t condition = 0; condition <= 7; ++condition) {
                         CSVBulletAttrConfig::EventList list;
                         if (CSVBulletAttrConfig::TryGetBulletEvents(
                                 r.iId, static_cast<EBulletEventCondition>(condition), list))
                             events += SizeOf(list);
                     }
                     return events;
                 });
             }},
            {"bullet buffs",
             [&] {
                 return PerRow<CSVBulletAttrConfig>([](const auto& r) {
                     int64_t buffs = 0;
                     // The lookup key is the first '#' piece of each entry; an absent cell gives
                     // no entries and a measure of 0. Two entries with the same first piece count
                     // their shared list twice, for example 2 + 2 = 4, which does not matter as
                     // both loads count alike.
                     for (const std::string& entry : r.sListBuff.value_or(std::vector<std::string>{})) {
                         CSVBulletAttrConfig::BuffList list;
                         if (CSVBulletAttrConfig::TryGetBulletBuff(r.iId, ParseInt(Split(entry, '#')[0]), list))
                             buffs += SizeOf(list);
                     }
                     return buffs;
                 });
             }},
            {"wave",
             [&] {
                 return PerRow<CSVSpawnMonsterConfig>([](const auto& r) {
                     return SizeOf(CSVSpawnMonsterConfig::GetConfigsByWaveID(r.iMonsterBunchID));
                 });
             }},
            {"formation",
             [&] {
                 return PerRow<CSVSpawnMonsterFormConfig>(
                     [](const auto& r) { return SizeOf(CSVSpawnMonsterFormConfig::GetFormList(r.iMonFormId)); });
             }},
            {"chapter",
             [&] {
                 return PerRow<CSVLevelDataConfig>(
                     [](const auto& r) { return SizeOf(CSVLevelDataConfig::GetLevelDatasByChapterId(r.iChapterID)); });
             }},
            {"main line",
             [&] {
                 // A level that nothing leads to gives null and so -1 on both loads; -1 is no
                 // failure in itself, only a difference is.
                 return PerRow<CSVLevelDataConfig>([&](const auto& r) {
                     return PositionOf<CSVLevelDataConfig>(CSVLevelDataConfig::GetLastLevelCfg(r.iBarrierID));
                 });
             }},
            {"free battle",
             [&] {
                 // Position 0 must exist: the lookup raises for a level without enemy ships, so
                 // every sample row needs at least one.
                 return PerRow<CSVFreedomBattleDungeon>(
                     [](const auto& r) { return CSVFreedomBattleDungeon::GetRobotAirShipID(r.iBarrierID, 0); });
             }},
            {"rank tier",
             [&] {
                 // The lower bound is inclusive, so asking with a tier's own minimum finds that
                 // tier or an overlapping one loaded earlier.
                 return PerRow<CSVRankConfig>([&](const auto& r) {
                     return PositionOf<CSVRankConfig>(
                         CSVRankConfig::GetConfigByTypeAndRank(r.iGameType, r.iPlayerRankMin));
                 });
             }},
            {"drop group",
             [&] {
                 return PerRow<CSVDropGroupConfig>(
                     [](const auto& r) { return SizeOf(CSVDropGroupConfig::GetCfgByGroupID(r.iGroupId)); });
             }},
            {"galaxy lists",
             [] {
                 // Whole lists are counted here, not rows, so the measure has five entries even if
                 // every list is empty.
                 return Measures{static_cast<int64_t>(CSVGalaxyConfig::DataList.size()),
                                 static_cast<int64_t>(CSVGalaxyConfig::GetCanFindPathGalaxyCfgList().size()),
                                 static_cast<int64_t>(CSVConstellationConfig::DataList.size()),
                                 static_cast<int64_t>(CSVGalaxyPortConfig::DataList.size()),
                                 static_cast<int64_t>(CSVFlyWordConfig::DataList.size())};
             }},
            {"galaxy ports", [&] { return PerRow<CSVGalaxyConfig>([](const auto& r) { return r.Ports().size(); }); }},
            {"active skill",
             [&] {
                 return PerRow<CSVGalaxyActiveConfig>([&](const auto& r) {
                     return PositionOf<CSVGalaxyActiveConfig>(
                         CSVGalaxyActiveConfig::GetActiveCfgByLevel(r.iSkillID, r.iLevel));
                 });
             }},
            {"licence type",
             [&] {
                 return PerRow<CSVLicenceConfig>(
                     [](const auto& r) { return SizeOf(CSVLicenceConfig::GetCfgsByType(r.iType)); });
             }},
            {"reform group",
             [&] {
                 return PerRow<CSVEquipChangeConfig>([](const auto& r) {
                     return SizeOf(CSVEquipChangeConfig::GetConfigsByReformGroupId(r.iReformGroup));
                 });
             }},
            {"reform cards",
             [&] {
                 // Same rows as the reform group probe, asked by model instead, since one lookup
                 // can be right after a reload while the other has doubled.
                 return PerRow<CSVEquipChangeConfig>([](const auto& r) {
                     return SizeOf(CSVEquipChangeConfig::GetModelCardInfosByModelId(r.iModelID));
                 });
             }},
            {"cultivation",
             [&] {
                 return PerRow<CSVEquipCultivateConfig>(
                     [](const auto& r) { return SizeOf(CSVEquipCultivateConfig::GetConfigsByGroup(r.iGroup)); });
             }},
            {"guide step",
             [&] {
                 // Steps that share check and order all give the position of the first loaded one.
                 return PerRow<CSVGuideConfig>([&](const auto& r) {
                     return PositionOf<CSVGuideConfig>(CSVGuideConfig::GetConfgByGroup(r.iCheck, r.iOrder));
                 });
             }},
            {"broadcasts",
             [&] {
                 // The first number is the position of the event 3 row, or -1 without one; the
                 // rest are the list sizes per dungeon, in the dictionary's own order.
                 Measures result{PositionOf<CSVCicConfig>(CSVCicConfig::GetConfigIdByType3())};
                 for (const auto& [dungeon, rows] : CSVCicConfig::m_CicConfigDicType4) result.push_back(SizeOf(rows));
                 return result;
             }},
        };
        std::map<std::string, Measures> snapshot;
        for (const auto& [name, probe] : probes) snapshot[name] = probe();
        return snapshot;
    }
};

TEST_F(ReloadAllTables, SecondLoadLeavesEveryLookupAsTheFirst) {
    Run("loader.LoadAll()");
    // Taken before the second load, because the probes read the live tables and could not see the
    // first state afterwards.
    const auto first = Snapshot();
    Run("loader.LoadAll()");
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto second = Snapshot();
    for (const auto& [name, measures] : first) {
        EXPECT_EQ(second.at(name), measures) << name;
        // Two empty measures would be equal and prove nothing, so each probed table needs sample
        // rows.
        EXPECT_FALSE(measures.empty()) << name << " has no sample rows";
    }
}

}  // namespace
}  // namespace game::CSV::test
