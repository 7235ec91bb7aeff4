/*
 * Drives the player's own ship through the joystick, auto runs and skill buffs, and checks where
 * it ends up and what it reports. Tick advances the engine and then the fleets, so steering set
 * before a tick takes effect within it. Joystick input is static state that holds from tick to
 * tick until it is switched off. The tests count position and energy messages since the start of
 * the test, which makes the exact number of ticks part of each expectation.
 */
#include <gtest/gtest.h>

#include "battle/units/ShipJoystick.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVMapConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/galaxy/objects/FleetFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

// A power of two, so sums of ticks are exact and a limit such as 0.5 s is met after precisely four
// of them.
constexpr float kTick = 0.125f;

class OwnShipTest : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        // Map 1 has both corners of its range. Map 2 has just one, which makes it unusable as a
        // range.
        Load<CSV::CSVMapConfig>(
            "{ [1] = Row{ MapID = 1, FieldRange = '-100#-100;100#100' },"
            "  [2] = Row{ MapID = 2, FieldRange = '-100#-100' } }");
        Enter();
        ASSERT_NE(Ship(), nullptr);
        // Gives the ship bounds of -100 to 100 on both axes, which the later tests start from.
        Ship()->SetSoftBound(1);
        GameEventCenter::Instance().RegisterEvent(GameEventID::RunFindPathCompleted,
                                                  engine::Delegate<void()>([this] { ++runsCompleted; }));
    }
    // One frame of `seconds`, then the fleets.
    void Tick(float seconds = kTick) {
        engine::Engine::Frame(seconds);
        fleets.Update();
    }
    void Steer(Vector2 delta) {
        ShipJoystick::SetIsOn(true);
        ShipJoystick::SetDelta(delta);
    }
    // Counts from the start of the test, because nothing here empties the sent list.
    std::size_t Reports() const { return sent->All<pb::C2SChangeGalaxyPosition>().size(); }

    int runsCompleted = 0;
};

TEST_F(OwnShipTest, AJoystickMoveReportsAtOnceThenEveryShipMoveSynTimeAndStopsOnRelease) {
    std::vector<bool> oreShown;
    Gameplay::CSCalLuaEventCenter::Instance().receiveRefreshOre = [&oreShown](bool show) { oreShown.push_back(show); };
    Steer({1.0f, 0.0f});
    Tick();
    EXPECT_EQ(Reports(), 1u) << "the first frame reports at once";
    EXPECT_EQ(oreShown, std::vector<bool>{false}) << "the move hides the ore overlay";
    // The handler refers to the local oreShown, so it is taken off the shared event centre before
    // that list goes away.
    Gameplay::CSCalLuaEventCenter::Instance().receiveRefreshOre = {};
    EXPECT_TRUE(fleets.FleetMain()->IsMoving);
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(Reports(), 1u) << "0.375 s after the first report";
    Tick();
    EXPECT_EQ(Reports(), 2u) << "exactly 0.5 s after it";
    const auto last = sent->All<pb::C2SChangeGalaxyPosition>().back();
    // The message carries the position after this tick's move, not the one before it.
    EXPECT_FLOAT_EQ(last.pos()->x(), Ship()->Pos().x);
    EXPECT_GT(Ship()->Pos().x, 0.0f);

    ShipJoystick::SetIsOn(false);
    const Vector2 before = Ship()->Pos();
    Tick();
    EXPECT_EQ(Ship()->Pos(), before) << "release stops the ship in the same frame";
    EXPECT_FALSE(Ship()->IsJoystickMoving());
    EXPECT_FALSE(fleets.FleetMain()->IsMoving);
    // Eight ticks are 1 s, twice the report interval, so a late report would show up here.
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_EQ(Ship()->Pos(), before);
    EXPECT_EQ(Reports(), 2u) << "no report when the ship comes to rest";
}

TEST_F(OwnShipTest, WhileFollowingALeaderTheShipReportsNothingEvenAfterASkip) {
    fleetWorld.leader = 5;
    Steer({0.0f, 1.0f});
    // 1.25 s of steering would be enough for several reports if no leader were followed.
    for (int i = 0; i < 10; ++i) Tick();
    fleets.FleetMain()->AddSkillBuff(static_cast<std::int32_t>(ESkillBuffType::rsvd12), 10, 0);
    EXPECT_EQ(Reports(), 0u);

    fleetWorld.leader = 0;
    ShipJoystick::SetIsOn(false);
    Tick();
    const Vector2 before = Ship()->Pos();
    // The second buff of 10 adds to the first, and the ship jumps by the total of 20, not by the
    // new 10. Its heading is still +y from the earlier steering, so only y is compared.
    fleets.FleetMain()->AddSkillBuff(static_cast<std::int32_t>(ESkillBuffType::rsvd12), 10, 0);
    // The whole value of the skip buff (now 20) along the heading, reported at once.
    EXPECT_NEAR(Ship()->Pos().y, before.y + 20.0f, 1e-3f);
    ASSERT_EQ(Reports(), 1u);
    EXPECT_NEAR(sent->All<pb::C2SChangeGalaxyPosition>()[0].pos()->y(), Ship()->Pos().y, 1e-4f);
}

TEST_F(OwnShipTest, SoftBoundsClampMovesAndSkipsAndABadRangeKeepsThem) {
    Ship()->SetSoftBound(2);
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Error), "map 2 has no field range"));
    EXPECT_EQ(Ship()->SoftBoundsMax(), Vector2(100.0f, 100.0f));
    // The skip of 500 goes along the starting heading, +y, and is cut at 100. That also shows that
    // the bounds of map 1 are still in force.
    fleets.FleetMain()->AddSkillBuff(static_cast<std::int32_t>(ESkillBuffType::rsvd12), 500, 0);
    EXPECT_EQ(Ship()->Pos(), Vector2(0.0f, 100.0f));
}

TEST_F(OwnShipTest, ARestrainedShipTurnsButDoesNotMove) {
    fleets.FleetMain()->AddSkillBuff(static_cast<std::int32_t>(ESkillBuffType::Restrain), 1, 0);
    Steer({1.0f, 0.0f});
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_EQ(Ship()->Pos(), Vector2(0.0f, 0.0f));
    // Angles fall when turning clockwise, so a turn from +y toward +x is negative.
    EXPECT_LT(Ship()->Angle(), -1.0f) << "turned clockwise toward +x";
}

TEST_F(OwnShipTest, AnAutoRunEndsWithinItsStopDistanceAndThenCoasts) {
    // The second argument is a squared distance: 900 means the run ends within 30 units of the
    // target.
    Ship()->StartAutoMove({100.0f, 0.0f}, 900.0f);
    // The run is checked at the start of each step, before the ship moves.
    std::vector<float> distances;
    // The cap of 2000 steps keeps a run that fails to end from hanging the test.
    while (Ship()->isAutoMoving() && distances.size() < 2000) {
        distances.push_back((Vector2(100.0f, 0.0f) - Ship()->Pos()).magnitude());
        Tick(kFrame);
    }
    ASSERT_FALSE(Ship()->isAutoMoving());
    ASSERT_GE(distances.size(), 2u);
    // The last entry is the distance that the final check saw, under 30. The one before it was
    // still 30 or more, so the run ended at the first step that allowed it.
    EXPECT_LT(distances.back(), 30.0f);
    EXPECT_GE(distances[distances.size() - 2], 30.0f);
    EXPECT_EQ(runsCompleted, 1);
    const Vector2 ended = Ship()->Pos();
    Tick(kFrame);
    EXPECT_GT(Ship()->Pos().x, ended.x) << "the eased vector runs down";
    // Long enough for the leftover motion to die out, after which one more frame must not move the
    // ship.
    for (int i = 0; i < 200; ++i) Tick(kFrame);
    const Vector2 rest = Ship()->Pos();
    Tick(kFrame);
    EXPECT_EQ(Ship()->Pos(), rest);
}

TEST_F(OwnShipTest, TheJoystickCancelsAnAutoRun) {
    int cancels = 0;
    GameEventCenter::Instance().RegisterEvent(GameEventID::RunFindPathCancel,
                                              engine::Delegate<void()>([&cancels] { ++cancels; }));
    Ship()->StartAutoMove({100.0f, 0.0f}, 1.0f);
    Tick();
    Steer({0.0f, 1.0f});
    Tick();
    EXPECT_EQ(cancels, 1);
    // One tick cannot bring the ship within 1 unit of a target 100 away, so this completion comes
    // from the cancel: a cancelled run raises both events.
    EXPECT_EQ(runsCompleted, 1);
    EXPECT_FALSE(Ship()->isAutoMoving());
    EXPECT_TRUE(Ship()->IsJoystickMoving());
}

TEST_F(OwnShipTest, EnergyIsReportedOncePerRealSecondWhileMovingScaledByTheGalaxy) {
    fleetWorld.energyScale = 2.0f;
    Steer({1.0f, 0.0f});
    // Fuel costs 2 + 1 a second; the first tick comes after more than 1 s of real time.
    for (int i = 0; i < 8; ++i) Tick();
    // Eight ticks make exactly 1 s, which is not yet past the limit; the ninth brings it to 1.125
    // s.
    EXPECT_TRUE(sent->All<pb::C2SCostEnergy>().empty());
    Tick();
    auto reports = sent->All<pb::C2SCostEnergy>();
    ASSERT_EQ(reports.size(), 1u);
    // The cost covers the whole time passed, not a flat second: 3 × 1.125 s × a scale of 2 = 6.75.
    EXPECT_NEAR(reports[0].costEnergy(), 3.0f * 1.125f * 2.0f, 1e-4f);
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_EQ(sent->All<pb::C2SCostEnergy>().size(), 1u);
    Tick();
    reports = sent->All<pb::C2SCostEnergy>();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[1].costEnergy(), 3.0f * 1.125f * 2.0f, 1e-4f);

    ShipJoystick::SetIsOn(false);
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_EQ(sent->All<pb::C2SCostEnergy>().size(), 2u) << "nothing while at rest";
}

TEST_F(OwnShipTest, TheEnergyTheServerConfirmsRaisesTheSpeed) {
    // The bonus is a percentage: 10 + 50% of 10 = 15 once the energy is above zero.
    Load<CSV::CSVGlobalParam>("{ Row{ ID = 1, Type = 1, Key = 'FleetSourceSpeedBonus', Value = '50' } }");
    EXPECT_FLOAT_EQ(Ship()->GetMoveSpeed(), 10.0f);
    own->SetCurEnergy(5.0f);
    EXPECT_FLOAT_EQ(Ship()->GetMoveSpeed(), 15.0f) << "half again with fuel on board";
    fleets.FleetMain()->SyncEnergy(7.0f);
    EXPECT_FLOAT_EQ(fleets.FleetMain()->ConvertEnergy(), 7.0f);
}

}  // namespace
}  // namespace game::testing
