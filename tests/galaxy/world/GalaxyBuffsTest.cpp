// The stellar buffs of a sun (grouping, order of application in single precision, table
// faults, the preparation loss only in the stellar scene) and the room's galaxy-wide buff
// (its periodic preparation cost and energy recovery, offered only in the galaxy scene).
#include <gtest/gtest.h>

#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVStellarBuffConfig.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyBuffComp.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxySceneBuff.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "network/C2SNet.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

// Fixes the main fleet at two serials. Preparation costs carry one value per ship, which is why
// the expected costs come in pairs such as {2, 2}.
struct TwoShips final : IMainFleetShips {
    std::optional<std::vector<int64_t>> MainFleetShipSrls() const override { return std::vector<int64_t>{11, 12}; }
};

// Tests choose a sun with WatchSun or a room buff with SetGalaxyBuff, let time pass with Frames
// and read what was sent through PrepareCosts and Recoveries. The clock steps are 0.25 s, which a
// float holds exactly, so the sums meet the interval limits without rounding error.
class GalaxyBuffsTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        // Amounts are in ten-thousandths (2000 is 20 %) and the loss interval is in milliseconds.
        // Row 3 is faulty on purpose: an unknown sub-kind 9, a repeated 3, and parameter lists
        // shorter than its four types.
        Load<CSV::CSVStellarBuffConfig>(
            "{ [1] = Row{ Id = 1, Type = {1}, Parameter1 = {2000} },"
            "  [2] = Row{ Id = 2, Type = {2}, Parameter1 = {1000} },"
            "  [3] = Row{ Id = 3, Type = {9, 3, 3, 4}, Parameter1 = {}, Parameter2 = {5} },"
            "  [4] = Row{ Id = 4, Type = {4}, Parameter1 = {250}, Parameter2 = {3000} } }");
        // Here Parameter2 is an interval in whole seconds, unlike the milliseconds of the stellar
        // table. Rows 3 to 5 are the edge cases: an amount too small to cost a point, an interval
        // of 0, and a type that sends nothing.
        Load<CSV::CSVGalaxyBuffConfig>(
            "{ [1] = Row{ ID = 1, BuffType = 6, Parameter1 = 500, Parameter2 = 2 },"
            "  [2] = Row{ ID = 2, BuffType = 5, Parameter1 = 250, Parameter2 = 2 },"
            "  [3] = Row{ ID = 3, BuffType = 5, Parameter1 = 99, Parameter2 = 2 },"
            "  [4] = Row{ ID = 4, BuffType = 5, Parameter1 = 250, Parameter2 = 0 },"
            "  [5] = Row{ ID = 5, BuffType = 3, Parameter1 = 250, Parameter2 = 2 } }");
        Manager();  // awake first: it answers the main fleet's ships itself
        C2SNet::SetMainFleetShips(&ships);
        C2SNet::InstallProxiesForTests(&logic, &battle);
    }
    void TearDown() override {
        // The ships and proxies are fixture members registered by pointer, so they are withdrawn
        // before the fixture is destroyed.
        C2SNet::SetMainFleetShips(nullptr);
        C2SNet::InstallProxiesForTests(nullptr, nullptr);
        Manager().Clear();
        GalaxyWorldTest::TearDown();
    }

    // Sets the watched sun but builds no buffs. A call to InitBuffMap, or entering the sun, has to
    // follow before the values change.
    static void WatchSun(std::vector<int32_t> buffs) {
        auto sun = std::make_shared<pb::ProtoSunInfo>();
        sun->SetSunId(40);
        sun->sunBuffs() = std::move(buffs);
        GalaxyPlayerManager::Instance().galaxySunInfo = sun;
    }
    static float Value(BuffType type, float value) { return Manager().GetBuffValue(static_cast<int32_t>(type), value); }
    // The values of each preparation cost sent, one per battle ship.
    std::vector<std::vector<int32_t>> PrepareCosts() const {
        // The outer list has one entry per message sent, the inner one per ship, so a missing
        // message and a message of zeros look different.
        std::vector<std::vector<int32_t>> costs;
        for (const pb::C2SCostShipPrepare& sent : logicRequests->All<pb::C2SCostShipPrepare>()) {
            std::vector<int32_t>& values = costs.emplace_back();
            for (const pb::Long2Int& ship : sent.shipCostPrepare()) values.push_back(ship.value());
        }
        return costs;
    }
    std::vector<int32_t> Recoveries() const {
        std::vector<int32_t> amounts;
        for (const auto& sent : battleRequests->All<pb::C2SRecoveryEnergy>()) amounts.push_back(sent.addNum());
        return amounts;
    }

    TwoShips ships;
};

TEST_F(GalaxyBuffsTest, SpeedBuffsApplyInTurnOnWhatTheOnesBeforeLeft) {
    WatchSun({1});
    Manager().galaxyBuffComp.InitBuffMap();
    // 2000 ten-thousandths add 20 %: 10 x 1.2 = 12.
    EXPECT_EQ(Value(BuffType::ShipSpeed, 10.0f), 12.0f);

    WatchSun({1, 2});
    Manager().galaxyBuffComp.InitBuffMap();
    // The second buff takes 10 % off the 12 left by the first: 12 x 0.9 = 10.8. Adding the
    // percentages first would give 11. EXPECT_EQ compares floats exactly, so a change in precision
    // can fail this too.
    EXPECT_EQ(Value(BuffType::ShipSpeed, 10.0f), 10.8f);
    EXPECT_EQ(Value(BuffType::EnergyConsumption, 7.5f), 7.5f);  // a group without buffs
    EXPECT_EQ(Value(BuffType::HideMipMap, 0.0f), 0.0f);
}

TEST_F(GalaxyBuffsTest, TableFaultsGiveNoBuffOrZeroParameters) {
    WatchSun({3, 99});
    Manager().galaxyBuffComp.InitBuffMap();
    const auto& map = Manager().galaxyBuffComp.BuffMap();
    // Sub-kinds 3 and 4 make the two groups; the repeated 3 joins its own group.
    EXPECT_EQ(map.size(), 2u);  // the sub-kind 9 made nothing
    // Both entries of sub-kind 3 count, raising 0 to 2.
    EXPECT_EQ(Value(BuffType::HideMipMap, 0.0f), 2.0f);
    const Galaxy::PrepareLossBuff* loss = Manager().galaxyBuffComp.PrepareBuff();
    ASSERT_NE(loss, nullptr);
    // Parameters are matched to types by position. Type 4 stands fourth, Parameter1 is empty and
    // Parameter2 has one entry, so both read as 0 and the 5 is not picked up.
    EXPECT_EQ(loss->buffParameter1, 0);
    EXPECT_EQ(loss->buffParameter2, 0);
    EXPECT_TRUE(AnyContains(log->Errors(), "stellar buff 99"));

    GalaxyPlayerManager::Instance().galaxySunInfo = nullptr;
    // With no sun, rebuilding must drop the old groups and the loss buff as well.
    Manager().galaxyBuffComp.InitBuffMap();
    EXPECT_TRUE(Manager().galaxyBuffComp.BuffMap().empty());
    EXPECT_EQ(Manager().galaxyBuffComp.PrepareBuff(), nullptr);
}

TEST_F(GalaxyBuffsTest, ThePreparationLossIsReportedEveryIntervalOnlyInTheStellarScene) {
    WatchSun({4});
    EnterSun40();
    Forget();

    // 11 x 0.25 = 2.75 s, short of the 3 s interval. The next frame reaches exactly 3 s, and that
    // is already due.
    Frames(11, 0.25f);
    EXPECT_TRUE(PrepareCosts().empty());
    Frames(1, 0.25f);
    EXPECT_EQ(PrepareCosts(), (std::vector<std::vector<int32_t>>{{2, 2}}));
    Frames(12, 0.25f);
    EXPECT_EQ(PrepareCosts().size(), 2u);

    // Leaving the scene keeps the buffs but reports no loss.
    GalaxySceneManager::Instance().DisposeBattle();
    ASSERT_NE(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::StellarWarfare);
    // 6 s, enough for two more reports if the scene were not checked.
    Frames(24, 0.25f);
    EXPECT_EQ(PrepareCosts().size(), 2u);
    EXPECT_NE(Manager().galaxyBuffComp.PrepareBuff(), nullptr);
}

TEST_F(GalaxyBuffsTest, EmptyingAndRefillingTheBuffsKeepsTheLossClockRunning) {
    WatchSun({4});
    EnterSun40();
    Forget();

    Frames(8, 0.25f);  // 2 s of the 3 s interval
    Manager().galaxyBuffComp.ClearBuffMap();
    Frames(2, 0.25f);  // no buff: the clock stands still
    Manager().galaxyBuffComp.InitBuffMap();
    // 2 s before the gap plus 0.75 s makes 2.75 s. Had the 0.5 s without buffs counted, the loss
    // would already have been sent.
    Frames(3, 0.25f);
    EXPECT_TRUE(PrepareCosts().empty());
    Frames(1, 0.25f);
    EXPECT_EQ(PrepareCosts(), (std::vector<std::vector<int32_t>>{{2, 2}})) << "due 1 s after the refill, not 3";
}

TEST_F(GalaxyBuffsTest, TheSceneBuffSendsItsRequestsOnlyWhileTheGalaxySceneIsShown) {
    EnterGalaxy5();
    fleets->energy = IGalaxyRoomFleets::FleetEnergy{30.0f, 10.0f};
    Manager().SetGalaxyBuff(1);
    ASSERT_NE(Manager().GalaxyBuffConfig(), nullptr);
    Forget();
    Frames(8, 0.25f);  // exactly 2 s: not yet due
    EXPECT_TRUE(Recoveries().empty());
    // Unlike the stellar loss, this buff needs more than its interval: nothing at 2 s, the request
    // at 2.25 s.
    Frames(1, 0.25f);
    EXPECT_EQ(Recoveries(), std::vector<int32_t>{1});  // 30 x 0.05 = 1.5

    fleets->energy = IGalaxyRoomFleets::FleetEnergy{1000.0f, 10.0f};
    Frames(9, 0.25f);
    // 1000 x 0.05 = 50.
    EXPECT_EQ(Recoveries(), (std::vector<int32_t>{1, 50}));
    fleets->energy = IGalaxyRoomFleets::FleetEnergy{15.0f, 10.0f};  // 0.75 is truncated to 0, then raised to 1
    Frames(9, 0.25f);
    EXPECT_EQ(Recoveries(), (std::vector<int32_t>{1, 50, 1}));
    fleets->energy = IGalaxyRoomFleets::FleetEnergy{10.0f, 10.0f};  // not above the convert energy
    // 10 x 0.05 = 0.5 would be raised to 1 and sent, so the silence shows that the energy must be
    // strictly above the convert energy.
    Frames(9, 0.25f);
    EXPECT_EQ(Recoveries().size(), 3u);

    // Row 3's 99 comes to 0 per ship but is still sent, with no minimum of 1 as for the recovery.
    // Rows 4 and 5 and the absent 99 must send no message.
    const struct {
        int32_t buffId;
        std::vector<std::vector<int32_t>> costs;
    } kinds[] = {{2, {{2, 2}}}, {3, {{0, 0}}}, {4, {}}, {5, {}}, {99, {}}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.buffId);
        Manager().SetGalaxyBuff(kind.buffId);
        Forget();
        Frames(9, 0.25f);
        EXPECT_EQ(PrepareCosts(), kind.costs);
    }

    // Outside the galaxy scene the row is not offered and nothing is sent, but the due
    // time keeps advancing.
    Manager().SetGalaxyBuff(2);
    GalaxySceneManager::Instance().DisposeBattle();
    EXPECT_EQ(Manager().GalaxyBuffConfig(), nullptr);
    // Read after leaving the scene, so the later comparison covers only frames spent outside it.
    const float due = Manager().SceneBuff()->IntervalTime();
    Forget();
    Frames(9, 0.25f);
    EXPECT_TRUE(PrepareCosts().empty());
    EXPECT_GT(Manager().SceneBuff()->IntervalTime(), due);

    // Clearing resets the due time to 0 but leaves the scene buff object in place, as the next
    // line still reads it.
    Manager().Clear();
    EXPECT_EQ(Manager().SceneBuff()->IntervalTime(), 0.0f);
}

}  // namespace
}  // namespace game::testing
