/*
 * Checks where the ships of a single fleet are placed, which of them leads, and how skill buffs
 * add up on it. Each test turns a fighter record into a fleet through Init, without going through
 * the fleet manager, then reads back layout places, ship lists or buff sums. Tests that compare
 * exact places call SetLayout again first, because Init leaves a random offset on them. Tests that
 * fill the same fleet twice call Clear in between. The skill tests reuse the layout set-up and
 * load their skill rows on top of it before any fleet is built.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVGalaxySkillConfig.h"
#include "core/pool/ObjectPoolManager.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyShip.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/galaxy/objects/FleetFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

class FleetLayoutTest : public FleetTest {
protected:
    void TearDown() override {
        // The fleet is emptied before the base tear-down, while the scene and the installed
        // services are still there.
        fleet.Clear();
        FleetTest::TearDown();
    }
    // A fleet of another player from its record.
    bool Build(const std::shared_ptr<pb::ProtoFighterInfo>& record) { return fleet.Init(record, false, nullptr); }
    Vector2 Layout(std::size_t index) const { return fleet.ships[index]->LayoutPos(); }

    GalaxyFleet fleet;
};

TEST_F(FleetLayoutTest, EscortsFillTheLeftColumnsThenTheRightThenARowBehind) {
    // Seventeen escorts are the fewest that reach each case below: eight on the left, eight on the
    // right and one behind.
    std::vector<std::pair<std::int32_t, std::int64_t>> ships{{1, 100}};
    for (std::int64_t i = 1; i <= 17; ++i) ships.emplace_back(2, 100 + i);
    ASSERT_TRUE(Build(Fighter(7, ships)));
    fleet.SetLayout();  // again, without the jitter of Init

    EXPECT_EQ(Layout(0), Vector2(0.0f, 0.0f));
    // The first escort goes left (the sides tie); the next seven fill its columns nearest row first.
    for (std::size_t i = 1; i <= 8; ++i) {
        // x stays at -2 while y grows by 1, the height of design 2: escort 1 is at y -0.5 and
        // escort 8 at y 6.5.
        EXPECT_EQ(Layout(i), Vector2(-2.0f, -0.5f + static_cast<float>(i - 1))) << "escort " << i;
    }
    // The ninth expands right, the tenth to sixteenth fill in front of it.
    for (std::size_t i = 9; i <= 16; ++i) {
        EXPECT_EQ(Layout(i), Vector2(2.0f, -0.5f + static_cast<float>(i - 9))) << "escort " << i;
    }
    // A ship that fits nowhere after a right expansion opens a row behind the main ship.
    EXPECT_EQ(Layout(17), Vector2(0.0f, -2.0f));
}

TEST_F(FleetLayoutTest, JitterMovesOnlyShipsOffTheCentreLineAndMinusOneGoesRight) {
    std::vector<std::pair<std::int32_t, std::int64_t>> ships{{1, 100}};
    for (std::int64_t i = 1; i <= 17; ++i) ships.emplace_back(2, 100 + i);
    ASSERT_TRUE(Build(Fighter(7, ships)));
    // Puts the ships back on exact places, so that RefreshLayout below adds a single offset to a
    // known start.
    fleet.SetLayout();
    fleet.RefreshLayout();
    EXPECT_EQ(Layout(17), Vector2(0.0f, -2.0f)) << "|x| below 1 keeps its place";
    // The offset is random, so only its bounds are checked. Escort 1 starts at x -2 and must end 2
    // to 3 units further left, and its y may rise from -0.5 by up to 1. Escort 9 starts at x 2 and
    // moves 2 to 3 units right.
    EXPECT_GE(Layout(1).x, -5.0f);
    EXPECT_LE(Layout(1).x, -4.0f);
    EXPECT_GE(Layout(1).y, -0.5f);
    EXPECT_LE(Layout(1).y, 0.5f);
    EXPECT_GE(Layout(9).x, 4.0f);
    EXPECT_LE(Layout(9).x, 5.0f);

    // A 1x1 main ship stands at layout x 0.5, so a 1x1 escort on its left is at exactly -1.
    fleet.Clear();
    ASSERT_TRUE(Build(Fighter(7, {{4, 1}, {4, 2}})));
    fleet.SetLayout();
    ASSERT_EQ(Layout(1), Vector2(-1.0f, 0.0f));
    fleet.RefreshLayout();
    // At exactly -1 the offset is added, not subtracted: -1 + 2 = 1 and -1 + 3 = 2, so the escort
    // changes sides.
    EXPECT_GE(Layout(1).x, 1.0f);
    EXPECT_LE(Layout(1).x, 2.0f);
}

TEST_F(FleetLayoutTest, TheFirstLargestShipLeadsAndOnlyLineUpShipsAreBattleShips) {
    auto record = Fighter(7, {{2, 21}, {1, 22}, {1, 23}});
    record->ships().erase(record->ships().begin() + 2);  // 23 is shown but not in the line-up
    ASSERT_TRUE(Build(record));
    ASSERT_EQ(fleet.ships.size(), 3u);
    EXPECT_EQ(fleet.Main->SrlId, 22) << "the first of equal largest sizes wins";
    EXPECT_EQ(fleet.ships[0], fleet.Main);
    std::vector<std::int64_t> battle;
    for (const GalaxyShip* ship : fleet.BattleShips()) battle.push_back(ship->SrlId);
    // The leader comes first although the record lists 21 before it; 23 is among the fleet's ships
    // but not among these.
    EXPECT_EQ(battle, (std::vector<std::int64_t>{22, 21}));
    // Ship 23 counts here even though it is outside the line-up; without it the result would be
    // sqrt(5).
    EXPECT_FLOAT_EQ(fleet.TotalCircleSize(), 3.0f);  // sqrt(1 + 4 + 4)

    fleet.Clear();
    ASSERT_TRUE(Build(record));
    // If the sum of the first Init were carried over, this would read sqrt(18), about 4.24.
    EXPECT_FLOAT_EQ(fleet.TotalCircleSize(), 3.0f) << "a second Init starts the sum afresh";
}

TEST_F(FleetLayoutTest, AFleetWithoutShipsOrDesignRowsIsRefused) {
    EXPECT_FALSE(Build(Fighter(7, {})));
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Error), "Error! GalaxyFleet shipIds.Count==0"));
    // Design 1 has a row and 99 has none. One unknown design refuses the whole fleet, and the
    // valid ship is not kept either.
    EXPECT_FALSE(Build(Fighter(7, {{1, 1}, {99, 2}})));
    EXPECT_TRUE(fleet.ships.empty());
}

class FleetSkillsTest : public FleetLayoutTest {
protected:
    void SetUp() override {
        FleetLayoutTest::SetUp();
        // Skill 5 is passive: buff 1 (speed) at 100 a level. Active skill 30 level 1 (row 300)
        // gives buffs 8 (bag grids) 2500 and 104 (hide trace) 1.
        Load<CSV::CSVGalaxySkillConfig>(
            "{ [5] = Row{ Id = 5, Type = 1, BUFF = 1, Parameter = 100, Condition = 0 },"
            "  [6] = Row{ Id = 6, Type = 2, BUFF = 1, Parameter = 100 } }");
        // A record refers to this row by its ID, 300, while the fleet's methods name it by skill
        // 30 and level 1. BUFF and Parameter pair up by position.
        Load<CSV::CSVGalaxyActiveConfig>(
            "{ [300] = Row{ ID = 300, SkillID = 30, Level = 1, Target = 1, BUFF = {8, 104}, Parameter = {2500, 1} } }");
    }
};

// Each level of skill 5 is worth 100, and an update adds only the levels above the recorded one.
// From level 2 (200), an update to 4 adds 2 levels and gives 400. An update to 1 leaves the sum
// alone but records level 1, so the next update to 2 adds one more level and gives 500.
TEST_F(FleetSkillsTest, PassiveSkillsCountOnceAndNeverLoseLevels) {
    ASSERT_TRUE(Build(Fighter(7, {{1, 1}})));
    fleet.AddPassiveSkill(5, 2);
    fleet.AddPassiveSkill(5, 3);  // already applied
    fleet.AddPassiveSkill(6, 1);  // not passive
    EXPECT_EQ(fleet.GetExtraSkillBuffValue(1, 0), 200);
    fleet.UpdatePassiveSkill(5, 4);
    EXPECT_EQ(fleet.GetExtraSkillBuffValue(1, 0), 400);
    fleet.UpdatePassiveSkill(5, 1);
    EXPECT_EQ(fleet.GetExtraSkillBuffValue(1, 0), 400) << "a lower level removes nothing";
    fleet.UpdatePassiveSkill(5, 2);
    EXPECT_EQ(fleet.GetExtraSkillBuffValue(1, 0), 500) << "the recorded level was lowered to 1";
    fleet.RemoveSkillBuff(1, 900, 0);
    EXPECT_EQ(fleet.GetExtraSkillBuffValue(1, 0), 0) << "a buff removed below 0 reads 0";
}

TEST_F(FleetSkillsTest, ActiveSkillsOfTheRecordAreNeverCountedTwice) {
    auto record = Fighter(kSelf, {{1, 11}, {2, 12}});
    record->galaxySkillBuffs() = {300};
    // This fleet comes from the class pool, so the test hands it back with DespawnClass at the
    // end.
    GalaxyFleetMain& main = *BrennoAsset::ObjectPoolManager::Instance().SpawnClass<GalaxyFleetMain>();
    ASSERT_TRUE(main.Init(record, true, nullptr));
    EXPECT_TRUE(main.CheckActSkillInEffect(30));
    EXPECT_EQ(main.GetExtraSkillBuffValue(8, 0), 2500);
    // The own record changes: the fleet is filled again in place, its skills survive.
    main.Clear();
    ASSERT_TRUE(main.Init(record, true, nullptr));
    // The record still lists row 300 on the second Init; counting it again would give 5000.
    EXPECT_EQ(main.GetExtraSkillBuffValue(8, 0), 2500);
    // Lattice 10 + 6 = 16 grids, and 25 % more of them: 16 + 4.
    EXPECT_EQ(main.GetMaxGalaxyBagGridNum(), 20);
    BrennoAsset::ObjectPoolManager::Instance().DespawnClass(&main);
}

TEST_F(FleetSkillsTest, OtherPlayersEffectsCountOnlyForTheirFleets) {
    std::vector<pb::ProtoGalaxySkillEffect> effects(1);
    effects[0].SetEffectType(1);
    effects[0].SetEffectValue(300);
    ASSERT_TRUE(Build(Fighter(7, {{1, 1}})));
    fleet.AddSkillBuff(1, 100, 0);
    fleet.AddOtherPlayerPassiveSkill(effects);
    // The fleet's own 100 and the other player's 300 are summed.
    EXPECT_EQ(fleet.GetExtraSkillBuffValue(1, 0), 400);
    EXPECT_EQ(fleet.SpeedAddPer(), 400);
    fleetWorld.galaxyBuff = std::make_shared<CSV::CSVGalaxyBuffConfig>();
    fleetWorld.galaxyBuff->iBuffType = 2;
    fleetWorld.galaxyBuff->iParameter1 = 50;
    EXPECT_EQ(fleet.SpeedAddPer(), 450) << "the galaxy's speed-up buff adds its parameter";
    EXPECT_EQ(fleet.SpeedReducePer(), 0);

    fleet.Clear();
    ASSERT_TRUE(Build(Fighter(kSelf, {{1, 1}})));
    fleet.AddOtherPlayerPassiveSkill(effects);
    // The galaxy buff set above is still active, but it enters SpeedAddPer and not this sum.
    EXPECT_EQ(fleet.GetExtraSkillBuffValue(1, 0), 100) << "the own fleet never adds other-player effects";
}

TEST_F(FleetSkillsTest, ShownBuffsOfAnotherPlayerFollowItsActiveSkillState) {
    ASSERT_TRUE(Build(Fighter(7, {{1, 1}})));
    fleet.SetOtherPlayerSkillBuffState(30, 1, true);
    // Buffs shown for another player are kept apart from those that count in the fleet's sums, so
    // 104 is found by this check and not by the next.
    EXPECT_TRUE(fleet.CheckOtherSkillBuffExist(104));
    EXPECT_FALSE(fleet.CheckExtraSkillBuffExist(104));
    fleet.SetOtherPlayerSkillBuffState(30, 1, false);
    EXPECT_FALSE(fleet.CheckOtherSkillBuffExist(104));
    fleet.AddActiveSkillBuff(30, 2);  // no row of that level
    EXPECT_FALSE(fleet.CheckActSkillInEffect(30));
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Error), "active skill 30 has no row of level 2"));
}

}  // namespace
}  // namespace game::testing
