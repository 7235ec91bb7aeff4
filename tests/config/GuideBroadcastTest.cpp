// Guide steps by check group and in-battle broadcasts filed by the event they
// watch, with the next distance broadcast of a dungeon.

#include "GalaxyTablesFixture.h"

#include "config/tables/CSVCicConfig.h"
#include "config/tables/CSVGuideConfig.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

using Cic = CSVCicConfig;

class GuideBroadcast : public Tables2Test {
protected:
    GuideBroadcast() {
        // The Lua function Cic makes a row, while the C++ alias Cic names the table. A nil param
        // leaves the sample row's EventParam in place, since Like copies only cells that exist.
        Run(R"(
            function Step(id, check, order) return Like("CSVGuideConfig", { ID = id, Check = check, Order = order }) end
            function Cic(id, event, param) return Like("CSVCicConfig", { ID = id, MonitoringEvent = event, EventParam = param }) end)");
    }

    // Replaces the row by its ID, or 0 for null, so that a result compares as a plain pair.
    static std::pair<int32_t, float> NextDistance(int32_t dungeon, float length) {
        const auto [row, distance] = Cic::GetConfigIdByType4(dungeon, length);
        return {row ? row->iID : 0, distance};
    }
};

TEST_F(GuideBroadcast, TheFirstLoadedStepOfAnOrderIsFound) {
    CSVGuideConfig::InitConfig(Lua("{ Step(1, 9, 2), Step(2, 9, 1), Step(3, 9, 1), Step(4, 8, 1) }"));
    EXPECT_EQ(CSVGuideConfig::GetConfgByGroup(9, 1), CSVGuideConfig::Get(2));
    EXPECT_EQ(CSVGuideConfig::GetConfgByGroup(9, 2), CSVGuideConfig::Get(1));
    EXPECT_EQ(CSVGuideConfig::GetConfgByGroup(9, 3), nullptr);
    EXPECT_EQ(CSVGuideConfig::GetConfgByGroup(7, 1), nullptr);

    CSVGuideConfig::InitConfig(Lua("{ [5] = Step(5, 9, 2) }"));
    EXPECT_EQ(CSVGuideConfig::GetConfgByGroup(9, 1), nullptr);
    EXPECT_EQ(CSVGuideConfig::GetConfgByGroup(9, 2), CSVGuideConfig::Get(5));
    EXPECT_EQ(CSVGuideConfig::GetConfgByGroup(8, 1), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuideBroadcast, BroadcastsAreFiledByTheirWatchedEvent) {
    // Events 1 and 2 are keyed by the parsed param, spaces ignored, and event 4 by the dungeon in
    // it. Event 3 does not parse its param, so 'x' is accepted, while the row of event 5 is loaded
    // but not found under its 12.
    Cic::InitConfig(
        Lua("{ Cic(1, 1, ' 12 '), Cic(2, 2, '-3'), Cic(3, 3, 'x'), Cic(4, 3, nil), Cic(5, 5, '12'), Cic(6, 4, '7') }"));
    EXPECT_EQ(Cic::GetConfigIdByType1(12), 1);
    EXPECT_EQ(Cic::GetConfigIdByType1(-3), 0);
    EXPECT_EQ(Cic::GetConfigIdByType2(-3), 2);
    // A single row is kept for event 3, and the last one loaded replaces the one before: row 4,
    // not row 3.
    EXPECT_EQ(Cic::GetConfigIdByType3(), Cic::Get(4));
    EXPECT_TRUE(Cic::Contains(5));
    EXPECT_EQ(Cic::GetConfigIdByType2(12), 0);
    // A cell without a distance is filed under its dungeon and never returned.
    EXPECT_EQ(Cic::m_CicConfigDicType4.At(7)->size(), 1u);
    EXPECT_EQ(NextDistance(7, 0), std::make_pair(0, 0.0f));

    Run("typeOne = CSV.CSVCicConfig.m_CicConfigDicType1[12].iID last = CSV.CSVCicConfig.GetConfigIdByType3().iID");
    EXPECT_EQ(Global<int>("typeOne"), 1);
    EXPECT_EQ(Global<int>("last"), 4);

    Cic::InitConfig(Lua("{ Cic(1, 1, '12') }"));
    EXPECT_EQ(Cic::GetConfigIdByType3(), nullptr);
    EXPECT_EQ(Cic::GetConfigIdByType2(-3), 0);
}

TEST_F(GuideBroadcast, TheNextDistanceBroadcastIsTheFirstByIdBeyondTheLength) {
    // Row 40 has three pieces; like a param with one piece, it is not returned, though its 1 would
    // lie beyond 0.
    Cic::InitConfig(
        Lua("{ [30] = Cic(30, 4, '7;500'), [10] = Cic(10, 4, '7;100'), [20] = Cic(20, 4, '7;300'), [40] = Cic(40, 4, "
            "'9;1;2') }"));
    EXPECT_EQ(NextDistance(7, 0), std::make_pair(10, 100.0f));
    // The distance must be greater than the length, not equal: at 100 the broadcast at 100 is
    // passed and the one at 300 is next.
    EXPECT_EQ(NextDistance(7, 100), std::make_pair(20, 300.0f));
    EXPECT_EQ(NextDistance(7, 499.5f), std::make_pair(30, 500.0f));
    EXPECT_EQ(NextDistance(7, 500), std::make_pair(0, 0.0f));
    EXPECT_EQ(NextDistance(8, 0), std::make_pair(0, 0.0f));
    EXPECT_EQ(NextDistance(9, 0), std::make_pair(0, 0.0f));
    Run("local row, distance = CSV.CSVCicConfig.GetConfigIdByType4(7, 150) id, far = row.iID, distance");
    EXPECT_EQ(Global<int>("id"), 20);
    EXPECT_EQ(Global<float>("far"), 300.0f);
}

TEST_F(GuideBroadcast, TheStoredListIsSortedByIdEvenWhenADistanceDoesNotParse) {
    // Rows are loaded in key order, so the keys put the IDs out of order.
    Cic::InitConfig(Lua("{ [1] = Cic(30, 4, '7;500'), [2] = Cic(20, 4, '7;far'), [3] = Cic(10, 4, '7;100') }"));
    EXPECT_EQ(NextDistance(7, 0), std::make_pair(10, 100.0f));
    // Distances are parsed only as far as the search goes. Length 0 stops at row 10 with 100;
    // length 100 moves on to row 20, whose 'far' raises.
    EXPECT_THROW(Cic::GetConfigIdByType4(7, 100), FormatException);
    std::vector<int32_t> ids;
    for (const auto& row : *Cic::m_CicConfigDicType4.At(7)) ids.push_back(row->iID);
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 20, 30}));
}

TEST_F(GuideBroadcast, UnreadableOrRepeatedKeysStopTheLoadAtTheirRow) {
    // In order: a key already taken, trailing text, an empty param, a dungeon that is no number,
    // and no param cell at all.
    const char* const badRows[] = {"Cic(2, 1, '12')", "Cic(2, 1, '1x')", "Cic(2, 2, '')", "Cic(2, 4, 'd;100')",
                                   "Without(Cic(2, 1, ''), 'EventParam')"};
    for (const char* bad : badRows) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(Cic::InitConfig(Lua(std::string("{ Cic(1, 1, '12'), ") + bad + ", Cic(3, 3, '') }")));
        // The row enters the table before it is filed under its event, so the failing row is
        // contained even though the load ends there.
        EXPECT_TRUE(Cic::Contains(2));
        EXPECT_FALSE(Cic::Contains(3));
        EXPECT_EQ(Cic::GetConfigIdByType1(12), 1);
        EXPECT_EQ(Cic::GetConfigIdByType3(), nullptr);
    }
}

}  // namespace
}  // namespace game::CSV::test
