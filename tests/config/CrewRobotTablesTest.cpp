// Robot fleet slots and the battle-start voices of a character model.

#include "ConfigTestFixture.h"

#include "config/tables/CSVModelSoundConfig.h"
#include "config/tables/CSVRobotConfig.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

using Voices = std::map<int32_t, std::vector<int32_t>>;

class CrewRobotTables : public ConfigTest {
protected:
    CrewRobotTables() {
        // The builders must exist before a test's Lua text calls them. They leave an absent
        // RobotFleet or BattleStartSoundID absent, so the nil cases below reach the loader as nil.
        DefineRow<CSVRobotConfig>("RobotRow");
        DefineRow<CSVModelSoundConfig>("SoundRow");
    }
};

TEST_F(CrewRobotTables, RobotFleetSlotsAreKeyedByRobotAndPosition) {
    CSVRobotConfig::InitConfig(Lua(
        "{ [5] = RobotRow{ ID = 5, RobotFleet = { '1#101', '2#102' } }, [6] = RobotRow{ ID = 6, RobotFleet = {} } }"));
    // The slot is the entry's place in the list counted from 0, not the number before '#': '1#101'
    // comes first and answers to 0.
    EXPECT_EQ(CSVRobotConfig::GetRobotAirShipID(5, 0), 101);
    EXPECT_EQ(CSVRobotConfig::GetRobotAirShipID(5, 1), 102);
    EXPECT_THROW(CSVRobotConfig::GetRobotAirShipID(5, 2), KeyNotFoundException);
    EXPECT_THROW(CSVRobotConfig::GetRobotAirShipID(6, 0), KeyNotFoundException);
    Run("ship = CSV.CSVRobotConfig.GetRobotAirShipID(5, 1)");
    EXPECT_EQ(Global<int>("ship"), 102);
    // The exception for a missing slot reaches Lua as an error that carries its message.
    EXPECT_NE(ErrorOf("CSV.CSVRobotConfig.GetRobotAirShipID(5, 2)").find("was not present"), std::string::npos);
}

TEST_F(CrewRobotTables, BadFleetStopsTheLoadAfterStoringTheRow) {
    // In turn: no list at all, an entry without '#', a ship id that is no number, and an empty
    // ship id.
    const char* fleets[] = {"nil", "{ '1' }", "{ '1#x' }", "{ '1#' }"};
    for (const char* fleet : fleets) {
        EXPECT_ANY_THROW(CSVRobotConfig::InitConfig(
            Lua(std::string("{ RobotRow{ ID = 1, RobotFleet = { '0#7' } }, RobotRow{ ID = 2, RobotFleet = ") + fleet +
                " }, RobotRow{ ID = 3, RobotFleet = {} } }")))
            << fleet;
        // Row 1 was finished before the failure. Row 2 is stored before its fleet is parsed, so it
        // can be found although its load failed, and row 3 is not reached.
        EXPECT_EQ(CSVRobotConfig::GetRobotAirShipID(1, 0), 7) << fleet;
        EXPECT_TRUE(CSVRobotConfig::Contains(2)) << fleet;
        EXPECT_FALSE(CSVRobotConfig::Contains(3)) << fleet;
    }
}

TEST_F(CrewRobotTables, BattleStartVoicesByNumber) {
    struct Case {
        const char* cell;
        Voices voices;
    };
    // A voice number that does not parse becomes 0 instead of failing, and both empty and absent
    // text give an empty dictionary.
    const Case cases[] = {
        {"'1#10&11;2#12'", {{1, {10, 11}}, {2, {12}}}},
        {"'x#5'", {{0, {5}}}},
        {"''", {}},
        {"nil", {}},
    };
    for (const Case& c : cases) {
        CSVModelSoundConfig::InitConfig(
            Lua(std::string("{ SoundRow{ ModelID = 1, BattleStartSoundID = ") + c.cell + " } }"));
        EXPECT_EQ(CSVModelSoundConfig::Get(1)->m_BattleStartSoundDict, c.voices) << c.cell;
    }
}

TEST_F(CrewRobotTables, BadVoiceEntryStopsTheLoad) {
    // A trailing ';' leaves an empty entry, a trailing '&' an empty voice id, '1' has no voice
    // part, and the last cell repeats number 1.
    const char* cells[] = {"'1#10;'", "'1#10&'", "'1'", "'1#10;1#11'"};
    for (const char* cell : cells) {
        EXPECT_ANY_THROW(CSVModelSoundConfig::InitConfig(Lua(
            std::string("{ SoundRow{ ModelID = 1, BattleStartSoundID = ") + cell + " }, SoundRow{ ModelID = 2 } }")))
            << cell;
        EXPECT_TRUE(CSVModelSoundConfig::Contains(1)) << cell;
        EXPECT_FALSE(CSVModelSoundConfig::Contains(2)) << cell;
    }
}

TEST_F(CrewRobotTables, VoicesAreALiveDictionaryInLua) {
    Run(R"(
        CSV.CSVModelSoundConfig.InitConfig({ SoundRow{ ModelID = 1, BattleStartSoundID = '1#10&11;2#12' } })
        local voices = CSV.CSVModelSoundConfig.Get(1).m_BattleStartSoundDict
        second, count = voices[1][2], #voices[1]
        voices[3] = { 30 }
    )");
    // Lists count from 1 in Lua, so voices[1][2] is the second voice of number 1.
    EXPECT_EQ(Global<int>("second"), 11);
    EXPECT_EQ(Global<int>("count"), 2);
    EXPECT_EQ(CSVModelSoundConfig::Get(1)->m_BattleStartSoundDict.at(3), (std::vector<int32_t>{30}));
}

}  // namespace
}  // namespace game::CSV::test
