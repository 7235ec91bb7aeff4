// The sample rows: the sample main script loads every table through the
// shared load order, every table class is bound to Lua, and the rows hold
// together for one galaxy with a port, a gate, a mine, a planet and a sun.

#include "GalaxyTablesFixture.h"

#include "config/tables/CSVAdvertisementChannelConfig.h"
#include "config/tables/CSVBattleGuideConfig.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVCameraImpulseConfig.h"
#include "config/tables/CSVChargingConfig.h"
#include "config/tables/CSVCicConfig.h"
#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVEquipBattleCostConfig.h"
#include "config/tables/CSVEquipChangeConfig.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVEquipCultivateConfig.h"
#include "config/tables/CSVFactionDonateConfig.h"
#include "config/tables/CSVFactionTypeConfig.h"
#include "config/tables/CSVFlyWordConfig.h"
#include "config/tables/CSVFontStyleConfig.h"
#include "config/tables/CSVFuncModuleConfig.h"
#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/tables/CSVGalaxyBeltConfig.h"
#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyFactionsConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyNebulaConfig.h"
#include "config/tables/CSVGalaxyOreRecycleConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVGalaxyPortalConfig.h"
#include "config/tables/CSVGalaxyRingConfig.h"
#include "config/tables/CSVGalaxyShopConfig.h"
#include "config/tables/CSVGalaxySkillConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVGuideConfig.h"
#include "config/tables/CSVHeadFrameConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "config/tables/CSVItemQualityConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "config/tables/CSVNPCAIConfig.h"
#include "config/tables/CSVNPCConfig.h"
#include "config/tables/CSVPlayerHeadConfig.h"
#include "config/tables/CSVQuiesceConfig.h"
#include "config/tables/CSVRecoinConfig.h"
#include "config/tables/CSVSoundConfig.h"
#include "config/tables/CSVStarEventConfig.h"
#include "config/tables/CSVStarRingSkinConfig.h"
#include "config/tables/CSVStellarBuffConfig.h"
#include "config/tables/CSVStellarMonsteConfig.h"
#include "config/tables/CSVStellarWarfareConfig.h"
#include "config/tables/CSVTalkConfig.h"
#include "config/tables/CSVUnionBoss.h"
#include "config/tables/CSVUnionFlag.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"

namespace game::CSV::test {
namespace {

// Each test starts from a new instance, so the sample main script runs again for every one of
// them. Tables2Test is constructed first, and its Lua state must already be able to resolve both
// module names, because no searcher is added here.
class SampleWorld : public Tables2Test {
protected:
    // The main script goes first because it is what loads the tables. The second require only
    // fetches the loader module and keeps it in a global, so the first test can walk loader.Tables
    // and call RowsOf.
    SampleWorld() { Run("require('main') loader = require('config_loader')"); }
};

TEST_F(SampleWorld, TheMainScriptLoadsAllNinetySevenTablesBoundToLua) {
    // The first loop uses listed as a set: a name met twice goes to duplicates, and a table whose
    // class cannot return a row for one of its own keys goes to unloaded. The parentheses around
    // next(rows) cut its two results down to the key, so Get receives one argument. The second
    // loop goes the other way, from the classes in CSV to the list, and counts only entries that
    // have InitConfig.
    Run(R"(
        local listed, unloaded, duplicates = {}, {}, {}
        for _, name in ipairs(loader.Tables) do
            if listed[name] then duplicates[#duplicates + 1] = name end
            listed[name] = true
            local rows = loader.RowsOf(name)
            if CSV[name].Get((next(rows))) == nil then unloaded[#unloaded + 1] = name end
        end
        local bound, unlisted = 0, {}
        for name, class in pairs(CSV) do
            if class.InitConfig then
                bound = bound + 1
                if not listed[name] then unlisted[#unlisted + 1] = name end
            end
        end
        tables, classes = #loader.Tables, bound
        problems = table.concat(unloaded, " ") .. "|" .. table.concat(duplicates, " ") .. "|" .. table.concat(unlisted, " ")
        galaxyFirst = 0
        for i, name in ipairs(loader.Tables) do
            if name == "CSVGalaxyConfig" then galaxyFirst = i end
            if name == "CSVGalaxyPortConfig" and galaxyFirst == 0 then galaxyFirst = -1 end
        end)");
    // 97 is the sum of the 44 tables in SampleContentTest's column count test and the 53 in the
    // one below. A new table changes this number, the class count and one of those lists.
    EXPECT_EQ(Global<int>("tables"), 97);
    EXPECT_EQ(Global<int>("classes"), 97);
    // Three joined lists with a bar between them: unloaded, duplicates and unlisted. All empty
    // gives exactly "||", while a table listed twice would give "|ItsName|". Together with the
    // equal counts above, this means listed tables and bound classes match one to one.
    EXPECT_EQ(Global<std::string>("problems"), "||");
    EXPECT_GT(Global<int>("galaxyFirst"), 0);
    EXPECT_TRUE(errors.empty());
}

// Galaxy 101 is the root of this test: ports, gates, mines, planets, suns, map and music are all
// reached from the ids in its row. The ids and counts are tied to the sample rows, so editing that
// galaxy's content can require changes here.
TEST_F(SampleWorld, OneGalaxyWithItsPortGateMinePlanetAndSun) {
    const auto galaxy = CSVGalaxyConfig::Get(101);
    ASSERT_NE(galaxy, nullptr);
    // Fatal because the next line indexes element 0, which must exist.
    ASSERT_EQ(galaxy->Ports().size(), 1u);
    const auto port = galaxy->Ports()[0];
    // Ports() has to give the same row object as a direct lookup by id, not merely one with equal
    // fields.
    EXPECT_EQ(port, CSVGalaxyPortConfig::Get(1001));
    // value() insists that the column is filled, unlike the value_or calls in SampleContentTest,
    // which accept an absent list. An empty list would still pass without an iteration.
    for (int32_t product : port->iListProductID.value()) {
        // Fatal, since the next line dereferences the shop row to get from the product to its
        // item.
        ASSERT_TRUE(CSVGalaxyShopConfig::Contains(product));
        EXPECT_TRUE(CSVItemNewConfig::Contains(CSVGalaxyShopConfig::Get(product)->iProductItem));
    }
    EXPECT_EQ(CSVGalaxyConfig::GetCanFindPathGalaxyCfgList().size(), 2u);

    // A gate has to work from both ends. Its row names the galaxy on the far side and the gate
    // there, and that second gate must lead back to 101.
    for (int32_t gateId : galaxy->iListStargateID.value()) {
        const auto gate = CSVGalaxyPortalConfig::Get(gateId);
        ASSERT_NE(gate, nullptr);
        const auto other = CSVGalaxyConfig::Get(gate->iConnectedGalaxy);
        ASSERT_NE(other, nullptr);
        // The whole list is compared, so the neighbour may connect to 101 and nothing else. Giving
        // it another connection in the sample rows breaks this line.
        EXPECT_EQ(other->iListConnectedGalaxy.value(), std::vector<int32_t>{101});
        EXPECT_EQ(CSVGalaxyPortalConfig::Get(gate->iConnectedStargate)->iConnectedGalaxy, 101);
    }
    for (int32_t mine : galaxy->iListMineID.value()) EXPECT_TRUE(CSVGalaxyMineConfig::Contains(mine));
    for (int32_t planet : galaxy->iListPlanetID.value()) EXPECT_TRUE(CSVGalaxyPlanetConfig::Contains(planet));
    for (int32_t staticId : galaxy->iListStaticid.value()) EXPECT_TRUE(CSVQuiesceConfig::Contains(staticId));
    // Goes one step further than the loops above: the id leads to an NPC row, and that row's iAI
    // must exist in the AI table.
    for (int32_t npc : galaxy->iListNpcID.value()) EXPECT_TRUE(CSVNPCAIConfig::Contains(CSVNPCConfig::Get(npc)->iAI));
    for (int32_t sunId : galaxy->iListStar.value()) {
        const auto sun = CSVGalaxySunConfig::Get(sunId);
        ASSERT_NE(sun, nullptr);
        // 400 is exactly representable as a float, so comparing for equality needs no tolerance.
        EXPECT_EQ(sun->fRange, 400.0f);
        for (int32_t belt : sun->iListMeteoriteBelt.value()) EXPECT_TRUE(CSVGalaxyBeltConfig::Contains(belt));
        for (int32_t nebula : sun->iListNebula.value()) EXPECT_TRUE(CSVGalaxyNebulaConfig::Contains(nebula));
        // The sun names a warfare row, and that row's buffs are looked up in CSVStellarBuffConfig,
        // which is a different table from CSVGalaxyBuffConfig.
        const auto war = CSVStellarWarfareConfig::Get(sun->iStarFightID);
        ASSERT_NE(war, nullptr);
        for (int32_t buff : war->iListBuffID.value()) EXPECT_TRUE(CSVStellarBuffConfig::Contains(buff));
    }
    const auto map = CSVMapConfig::Get(galaxy->iMapID);
    ASSERT_NE(map, nullptr);
    // The map refers to three cameras through separate columns, and all of them must be rows of
    // the same animation table.
    for (int32_t camera : {map->iCameraID, map->iCameraFollowID, map->iCameraFreeId})
        EXPECT_TRUE(CSVCameraAnimConfig::Contains(camera));
    EXPECT_TRUE(CSVSoundConfig::Contains(galaxy->iBgmID));
    // Id2LvDic is a lookup kept beside the rows, keyed by constellation id. The galaxy's iBelong
    // must be one of its keys and map to 5.
    EXPECT_EQ(CSVConstellationConfig::Id2LvDic.At(galaxy->iBelong), 5);

    const auto faction = CSVGalaxyFactionsConfig::Get(1);
    EXPECT_EQ(faction->iLocation, 101);
    // Two steps from the galaxy: its iType selects a faction type row, and the port named there
    // must exist.
    EXPECT_TRUE(CSVGalaxyPortConfig::Contains(CSVFactionTypeConfig::Get(galaxy->iType)->iPortID));
    EXPECT_TRUE(CSVGalaxyFactionsConfig::IsLifeShipByShipID(1001));
    EXPECT_NE(CSVGalaxyActiveConfig::GetActiveCfgByLevel(1, 1), nullptr);
    EXPECT_EQ(CSVLicenceConfig::GetCfgsByType(2)->size(), 1u);
}

TEST_F(SampleWorld, EquipmentFindsItsCultivationAndReformRows) {
    const auto equip = CSVEquipConfigNew::Get(1);
    ASSERT_NE(equip, nullptr);
    // Each entry starts with a cultivation id, followed by '#' and further text: "12#3" is cut to
    // "12" and read as 12. Without a '#', find returns npos and substr keeps the whole entry, so a
    // plain "12" works as well. Text that does not start with a number makes stoi throw, which
    // fails the test.
    for (const std::string& entry : equip->sListDevelop.value()) {
        EXPECT_TRUE(CSVEquipCultivateConfig::Contains(std::stoi(entry.substr(0, entry.find('#'))))) << entry;
    }
    EXPECT_EQ(CSVEquipCultivateConfig::GetConfigsByGroup(1)->size(), 2u);
    // The group id is taken from the equipment row instead of being written out, so this also
    // shows that the row points at a group with reform entries.
    EXPECT_EQ(CSVEquipChangeConfig::GetConfigsByReformGroupId(equip->iReformGroup)->size(), 2u);
    EXPECT_EQ(CSVEquipChangeConfig::GetModelCardInfosByModelId(1)->size(), 2u);
    EXPECT_EQ(CSVEquipBattleCostConfig::GetCostByTemplateAndNum(1, 2), 20);
    // The container's key and the row's own iID are stored separately; this checks that they agree
    // for every channel.
    for (const auto& entry : CSVAdvertisementChannelConfig::GetAllConfig()) EXPECT_EQ(entry.second->iID, entry.first);
    for (int32_t itemId : {50001, 50002, 50003, 50004, 50005})
        EXPECT_TRUE(CSVItemQualityConfig::Contains(CSVItemNewConfig::Get(itemId)->iQuality));
    // The same guide must be found by the pair (1, 1) and by its id 1.
    EXPECT_EQ(CSVGuideConfig::GetConfgByGroup(1, 1), CSVGuideConfig::Get(1));
    // std::get counts from zero, so this reads the second element of the returned tuple.
    EXPECT_EQ(std::get<1>(CSVCicConfig::GetConfigIdByType4(1, 0)), 500.0f);
    EXPECT_EQ(CSVFontStyleConfig::GetFontOutLineColor(1).size(), 4u);
    // Placed last so that it covers errors recorded during the lookups above as well as those from
    // loading.
    EXPECT_TRUE(errors.empty());
}

// Shares its name with the struct in SampleContentTest; both sit in unnamed namespaces, so the two
// definitions do not clash. This one adds a flag because some of these tables do fill their
// DataList.
struct TableFacts {
    const char* name;
    std::size_t columns;
    std::size_t documented;
    std::size_t dataList;
    bool fillsDataList;
};

// Reads the class's static members through the template parameter, so a line in the list below
// needs only the class, its column count and the flag. The braces fill TableFacts by position, so
// the order must follow the order of its fields.
template <class T>
TableFacts Facts(std::size_t documented, bool fillsDataList) {
    return {T::TypeName(), T::Columns().Count(), documented, T::DataList.size(), fillsDataList};
}

TEST_F(SampleWorld, ColumnCountsAsDocumentedAndDataListOnlyWhereFilled) {
    // Four tables carry true: CSVGalaxyConfig, CSVConstellationConfig, CSVGalaxyPortConfig and
    // CSVFlyWordConfig. The facts are gathered after the fixture has loaded everything, so their
    // DataList sizes already reflect the sample rows.
    const TableFacts tables[] = {
        Facts<CSVGalaxyConfig>(40, true),
        Facts<CSVConstellationConfig>(8, true),
        Facts<CSVGalaxyFactionsConfig>(14, false),
        Facts<CSVFactionTypeConfig>(16, false),
        Facts<CSVFactionDonateConfig>(3, false),
        Facts<CSVGalaxyPortConfig>(22, true),
        Facts<CSVGalaxyPortalConfig>(9, false),
        Facts<CSVGalaxyPlayerPortConfig>(15, false),
        Facts<CSVQuiesceConfig>(9, false),
        Facts<CSVNPCConfig>(12, false),
        Facts<CSVNPCAIConfig>(7, false),
        Facts<CSVGalaxyRingConfig>(9, false),
        Facts<CSVGalaxyShopConfig>(11, false),
        Facts<CSVGalaxyOreRecycleConfig>(4, false),
        Facts<CSVGalaxySkillConfig>(18, false),
        Facts<CSVGalaxyActiveConfig>(16, false),
        Facts<CSVGalaxyBuffConfig>(7, false),
        Facts<CSVLicenceConfig>(12, false),
        Facts<CSVStarEventConfig>(24, false),
        Facts<CSVStarRingSkinConfig>(9, false),
        Facts<CSVStellarWarfareConfig>(12, false),
        Facts<CSVStellarMonsteConfig>(10, false),
        Facts<CSVStellarBuffConfig>(7, false),
        Facts<CSVUnionGalaxyPortConfig>(22, false),
        Facts<CSVUnionFlag>(4, false),
        Facts<CSVUnionBoss>(8, false),
        Facts<CSVGalaxyMineConfig>(23, false),
        Facts<CSVGalaxyPlanetConfig>(17, false),
        Facts<CSVGalaxySunConfig>(27, false),
        Facts<CSVGalaxyNebulaConfig>(3, false),
        Facts<CSVGalaxyBeltConfig>(12, false),
        Facts<CSVItemNewConfig>(21, false),
        Facts<CSVItemQualityConfig>(7, false),
        Facts<CSVEquipBattleCostConfig>(4, false),
        Facts<CSVEquipChangeConfig>(24, false),
        Facts<CSVEquipConfigNew>(48, false),
        Facts<CSVEquipCultivateConfig>(36, false),
        Facts<CSVGuideConfig>(46, false),
        Facts<CSVBattleGuideConfig>(12, false),
        Facts<CSVTalkConfig>(11, false),
        Facts<CSVCicConfig>(11, false),
        Facts<CSVSoundConfig>(16, false),
        Facts<CSVCameraAnimConfig>(9, false),
        Facts<CSVCameraImpulseConfig>(4, false),
        Facts<CSVFlyWordConfig>(7, true),
        Facts<CSVFontStyleConfig>(6, false),
        Facts<CSVMapConfig>(18, false),
        Facts<CSVHeadFrameConfig>(10, false),
        Facts<CSVPlayerHeadConfig>(15, false),
        Facts<CSVFuncModuleConfig>(17, false),
        Facts<CSVAdvertisementChannelConfig>(4, false),
        Facts<CSVChargingConfig>(5, false),
        Facts<CSVRecoinConfig>(8, false),
    };
    for (const TableFacts& table : tables) {
        EXPECT_EQ(table.columns, table.documented) << table.name;
        // Comparing two booleans catches both mistakes: a table marked true whose list stayed
        // empty, and one marked false whose list received rows. For CSVFlyWordConfig, any size
        // from 1 up passes; for CSVMapConfig only 0 does.
        EXPECT_EQ(table.dataList > 0, table.fillsDataList) << table.name;
    }
}

}  // namespace
}  // namespace game::CSV::test
