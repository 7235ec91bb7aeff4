// Galaxies, constellations, factions and ports: the links made while loading
// (ports join their galaxy, galaxies write their constellation's level), the
// route-finding list and the faction reward index.

#include "GalaxyTablesFixture.h"

#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyFactionsConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

using Galaxy = CSVGalaxyConfig;
using Port = CSVGalaxyPortConfig;

class GalaxyMap : public Tables2Test {
protected:
    GalaxyMap() {
        // G sets GalaxyID after taking the given cells, so the id argument wins over any GalaxyID
        // in them.
        Run(R"(
            function G(id, cells) cells = cells or {} cells.GalaxyID = id return Like("CSVGalaxyConfig", cells) end
            function P(id, galaxy) return Like("CSVGalaxyPortConfig", { ID = id, GalaxyID = galaxy }) end
            function Item(id, parameter) return Like("CSVItemNewConfig", { ItemID = id, Parameter = parameter }) end
            function Faction(reward) return Like("CSVGalaxyFactionsConfig", { Reward = reward }) end)");
    }

    // Reads the galaxy's own list, which is filled by the port load, rather than the port table.
    static std::vector<int32_t> PortIds(int32_t galaxyId) {
        std::vector<int32_t> ids;
        for (const auto& port : Galaxy::Get(galaxyId)->Ports()) ids.push_back(port->iID);
        return ids;
    }

    static std::vector<int32_t> Ids(const Port::List& ports) {
        std::vector<int32_t> ids;
        for (const auto& port : ports) ids.push_back(port->iID);
        return ids;
    }
};

TEST_F(GalaxyMap, PortsJoinTheirGalaxyInLoadOrder) {
    Galaxy::InitConfig(Lua("{ [7] = G(7), [8] = G(8) }"));
    EXPECT_TRUE(Galaxy::Get(7)->Ports().empty());
    Port::InitConfig(Lua(
        "{ [30] = P(30, 7), [10] = P(10, 7), [15] = P(15, 8), [20] = P(20, 7), [25] = P(25, 0), [26] = P(26, 99) }"));
    // Rows load in ascending key order, not as written: 30, 10, 20 become 10, 20, 30.
    EXPECT_EQ(PortIds(7), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(PortIds(8), (std::vector<int32_t>{15}));
    // The galaxy shares the row object with the port table; it holds no copy.
    EXPECT_EQ(Galaxy::Get(7)->Ports()[0], Port::Get(10));
    // Ports of no loaded galaxy are stored and listed all the same.
    EXPECT_EQ(Ids(Port::DataList), (std::vector<int32_t>{10, 15, 20, 25, 26, 30}));
}

TEST_F(GalaxyMap, PortsLoadedBeforeTheirGalaxyJoinNothing) {
    // The empty load makes galaxy 7 absent, whatever an earlier test left in the static table.
    Galaxy::InitConfig(Lua("{}"));
    EXPECT_NO_THROW(Port::InitConfig(Lua("{ [1] = P(1, 7), [2] = P(2, 7) }")));
    Galaxy::InitConfig(Lua("{ [7] = G(7) }"));
    // A port looks for its galaxy only while the port itself loads. Loading galaxies afterwards
    // does not collect waiting ports, so galaxies must be loaded first.
    EXPECT_TRUE(Galaxy::Get(7)->Ports().empty());
    EXPECT_EQ(Port::Get(2)->iGalaxyID, 7);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GalaxyMap, ReloadsOfEitherTableListEveryPortOnce) {
    Galaxy::InitConfig(Lua("{ [7] = G(7) }"));
    Port::InitConfig(Lua("{ [1] = P(1, 7), [2] = P(2, 7) }"));
    // Holding the old row keeps it alive through the reload, so its list can be compared with that
    // of the new row.
    const auto before = Galaxy::Get(7);

    // New galaxy rows start without ports; the old row keeps its list for whoever holds it.
    Galaxy::InitConfig(Lua("{ [7] = G(7) }"));
    EXPECT_TRUE(Galaxy::Get(7)->Ports().empty());
    EXPECT_EQ(before->Ports().size(), 2u);

    Port::InitConfig(Lua("{ [1] = P(1, 7), [2] = P(2, 7) }"));
    // The second port load must first drop the links of the one before. Without that the galaxy
    // would list 1, 2, 2, 3.
    Port::InitConfig(Lua("{ [2] = P(2, 7), [3] = P(3, 7) }"));
    EXPECT_EQ(PortIds(7), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Galaxy::Get(7)->Ports()[0], Port::Get(2));
}

TEST_F(GalaxyMap, OnlyGalaxiesWithIsOpneOneTakePartInRouteFinding) {
    Galaxy::InitConfig(
        Lua("{ [4] = G(4, { IsOpne = 1 }), [2] = G(2, { IsOpne = 2 }), [3] = G(3, { IsOpne = 0 }), [1] = G(1, { IsOpne "
            "= 1 }) }"));
    // Only the exact value 1 counts, so galaxy 2 with IsOpne 2 is left out, though DataList keeps
    // it.
    const Galaxy::List& open = Galaxy::GetCanFindPathGalaxyCfgList();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], Galaxy::Get(1));
    EXPECT_EQ(open[1], Galaxy::Get(4));
    ASSERT_EQ(Galaxy::DataList.size(), 4u);
    EXPECT_EQ(Galaxy::DataList[1], Galaxy::Get(2));

    Galaxy::InitConfig(Lua("{ [5] = G(5, { IsOpne = 1 }) }"));
    // A reload refills the same list object, so a reference taken earlier stays valid and shows
    // the new rows.
    EXPECT_EQ(&Galaxy::GetCanFindPathGalaxyCfgList(), &open);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->iGalaxyID, 5);
    EXPECT_EQ(Galaxy::DataList.size(), 1u);
}

TEST_F(GalaxyMap, TheLastGalaxyOfAConstellationSetsItsLevelAcrossReloads) {
    Galaxy::InitConfig(Lua(
        "{ G(1, { Belong = 905, Level = 10 }), G(2, { Belong = 905, Level = 20 }), G(3, { Belong = 0, Level = 30 }), "
        "G(4, { Belong = -906, Level = 40 }), G(5, { Belong = 907, Level = 50 }) }"));
    const auto& levels = CSVConstellationConfig::Id2LvDic;
    // Galaxies 1 and 2 both belong to 905, and the later one overwrites level 10 with 20. A Belong
    // of 0 or below writes no level.
    EXPECT_EQ(levels.At(905), 20);
    EXPECT_EQ(levels.At(907), 50);
    EXPECT_FALSE(levels.ContainsKey(0));
    EXPECT_FALSE(levels.ContainsKey(-906));

    CSVConstellationConfig::InitConfig(Lua("{ [905] = Like('CSVConstellationConfig', { ID = 905 }) }"));
    // Loading the constellations themselves leaves the levels alone, so the two tables can load in
    // either order.
    EXPECT_EQ(levels.At(905), 20);
    ASSERT_EQ(CSVConstellationConfig::DataList.size(), 1u);
    // A constellation that no longer has galaxies keeps its level.
    Galaxy::InitConfig(Lua("{ G(1, { Belong = 905, Level = 15 }) }"));
    EXPECT_EQ(levels.At(905), 15);
    EXPECT_EQ(levels.At(907), 50);
}

TEST_F(GalaxyMap, LuaSeesTheLiveContainersAndCannotChangeAGalaxysPorts) {
    Galaxy::InitConfig(Lua("{ [7] = G(7, { Belong = 908, Level = 3 }) }"));
    Port::InitConfig(Lua("{ [1] = P(1, 7) }"));
    // SetLv runs after levels was fetched, yet levels[909] reads 4: Lua holds the dictionary
    // itself, not a snapshot.
    Run(R"(
        local levels = CSV.CSVConstellationConfig.Id2LvDic
        CSV.CSVConstellationConfig.SetLv(909, 4)
        level, later = levels[908], levels[909]
        local galaxy = CSV.CSVGalaxyConfig.Get(7)
        ports, firstPort = #galaxy.Ports, galaxy.Ports[1].iID
        open = CSV.CSVGalaxyConfig.GetCanFindPathGalaxyCfgList()[1].iGalaxyID)");
    EXPECT_EQ(Global<int>("level"), 3);
    EXPECT_EQ(Global<int>("later"), 4);
    EXPECT_EQ(Global<int>("ports"), 1);
    EXPECT_EQ(Global<int>("firstPort"), 1);
    EXPECT_EQ(Global<int>("open"), 7);
    // Lua cannot assign into the port list, but it can call AddPort, which does not look for
    // duplicates: port 1 is then listed twice.
    EXPECT_NE(ErrorOf("CSV.CSVGalaxyConfig.Get(7).Ports[2] = CSV.CSVGalaxyPortConfig.Get(1)").find("read-only"),
              std::string::npos);
    Run("CSV.CSVGalaxyConfig.Get(7):AddPort(CSV.CSVGalaxyPortConfig.Get(1))");
    EXPECT_EQ(PortIds(7), (std::vector<int32_t>{1, 1}));
}

TEST_F(GalaxyMap, FactionRewardsIndexItemAndCountOnly) {
    // The index holds 5001 only: neither the count (1) nor the third part (9) is taken as an item.
    CSVItemNewConfig::InitConfig(Lua("{ [1] = Item(1, '88'), [9] = Item(9, '77'), [5001] = Item(5001, '42') }"));
    // A reward needs an item and a count to be indexed, so '9' alone adds nothing, and neither
    // does empty text. The ship id is the Parameter of the indexed item: 5001 leads to 42.
    CSVGalaxyFactionsConfig::InitConfig(Lua("{ Faction('5001#1#9'), Faction('9'), Faction('') }"));
    EXPECT_TRUE(CSVGalaxyFactionsConfig::IsLifeShipByShipID(42));
    EXPECT_FALSE(CSVGalaxyFactionsConfig::IsLifeShipByShipID(88));
    EXPECT_FALSE(CSVGalaxyFactionsConfig::IsLifeShipByShipID(77));

    // Clearing the factions clears the reward index, although item 5001 is still loaded.
    CSVGalaxyFactionsConfig::InitConfig(Lua("{}"));
    EXPECT_FALSE(CSVGalaxyFactionsConfig::IsLifeShipByShipID(42));
}

TEST_F(GalaxyMap, RewardItemsAreCheckedInTheOrderTheyWereFirstMet) {
    // Rewards meet 9000 first, then 100, then 9000 again (its count replaced in place).
    CSVItemNewConfig::InitConfig(
        Lua("{ [100] = Item(100, 'bad'), [9000] = Item(9000, '5'), [9001] = Without(Item(9001, ''), 'Parameter') }"));
    CSVGalaxyFactionsConfig::InitConfig(
        Lua("{ Faction('9000#1'), Faction('100#1'), Faction('9000#3'), Faction('4444#1') }"));
    // Item 9000 comes first and matches 5, so the 'bad' Parameter of item 100 is never parsed. In
    // order of item id, 100 would come first and this call would throw.
    EXPECT_TRUE(CSVGalaxyFactionsConfig::IsLifeShipByShipID(5));
    // Past the match, the item with a bad Parameter raises; the item 4444 that is not loaded is skipped.
    EXPECT_THROW(CSVGalaxyFactionsConfig::IsLifeShipByShipID(6), FormatException);

    CSVGalaxyFactionsConfig::InitConfig(Lua("{ Faction('9001#1') }"));
    // An absent Parameter raises ArgumentException, whereas text that is no number raises
    // FormatException.
    EXPECT_THROW(CSVGalaxyFactionsConfig::IsLifeShipByShipID(6), ArgumentException);
}

TEST_F(GalaxyMap, ABadRewardStopsTheFactionLoadAtItsRow) {
    CSVItemNewConfig::InitConfig(Lua("{ [5001] = Item(5001, '42'), [5002] = Item(5002, '43') }"));
    EXPECT_THROW(CSVGalaxyFactionsConfig::InitConfig(Lua("{ Faction('5001#1'), Faction('x#1'), Faction('5002#1') }")),
                 FormatException);
    // The faction row is stored before its reward is parsed, so row 2 is present. The reward of
    // row 1 stays indexed, and that of row 3 is never read.
    EXPECT_TRUE(CSVGalaxyFactionsConfig::Contains(2));
    EXPECT_FALSE(CSVGalaxyFactionsConfig::Contains(3));
    EXPECT_TRUE(CSVGalaxyFactionsConfig::IsLifeShipByShipID(42));
    EXPECT_FALSE(CSVGalaxyFactionsConfig::IsLifeShipByShipID(43));

    // Empty Reward text is accepted, as in row 2 of the index test above, but an absent column
    // stops the load.
    EXPECT_THROW(CSVGalaxyFactionsConfig::InitConfig(Lua("{ Faction('5001#1'), Without(Faction(''), 'Reward') }")),
                 ArgumentException);
    EXPECT_TRUE(CSVGalaxyFactionsConfig::Contains(2));
}

}  // namespace
}  // namespace game::CSV::test
