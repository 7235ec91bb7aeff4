/*
 * Feeds the fleet manager with fighter records as they would arrive from the server, and checks
 * which fleets exist, where they stand, how they move and what they announce. Records come in
 * through Enter, OnAddUserScreen, SyncShips or Refresh; time passes through StepAll, or through
 * direct calls with a chosen time step when a single movement is measured. Port events are
 * collected as text in events_ and popup calls are read with TakeHeard, so their order can be
 * compared. Tests that need the own fleet call Enter first; the others work only with fleets of
 * other players.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "config/tables/CSVAirShipConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyShip.h"
#include "platform/lua/Lua.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/galaxy/objects/FleetFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

// Sizes: design 1 has circle size 4, so a one-ship fleet's total circle size is 2.
constexpr float kSize = 2.0f;
// Distance for each unit of circle size. Two one-ship fleets therefore stand (2 + 2) * 8.75 + 3 =
// 38 units apart from front to back.
constexpr float kSpacing = 8.75f;
// This and kVertical must match FollowTheLateralOffset and FollowTheVerticalOffset in the
// parameters that FleetTest::SetUp loads.
constexpr float kLateral = 2.0f;
constexpr float kVertical = 3.0f;

class FleetManagerTest : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        auto& events = GameEventCenter::Instance();
        // Both handlers write into the same list, so a test can check the order of removals
        // against additions as well as their number.
        events.RegisterEvent(GameEventID::GalaxyPortAddShip,
                             engine::Delegate<void(GalaxyFleet*)>(
                                 [this](GalaxyFleet* f) { events_.push_back(fmt::format("add {0}", f->PlayerId())); }));
        events.RegisterEvent(GameEventID::GalaxyPortDelShip,
                             engine::Delegate<void(GalaxyFleet*)>(
                                 [this](GalaxyFleet* f) { events_.push_back(fmt::format("del {0}", f->PlayerId())); }));
    }
    // Another player's record following `leader`, with its own followers.
    static pb::ProtoFighterInfo Follower(std::int64_t id, std::int64_t leader, std::vector<std::int64_t> followers,
                                         Vector2 pos = {}, Vector2 dir = {0.0f, 1.0f}) {
        pb::ProtoFighterInfo record = Other(id, pos, dir);
        // A leader of 0 is used below for a fleet that follows nobody.
        record.SetLeaderPlayerId(leader);
        record.followPlayers() = std::move(followers);
        return record;
    }
    std::vector<std::string> events_;
};

// With the leader at (10, 10), back is 38 and the side shift is 2 * 8.75 + 2 = 19.5. The first of
// two followers is therefore expected at (-9.5, -28), the second at (29.5, -28), and a sole or
// third one at (10, -28). From the fourth place on the list, or when missing from it, the follower
// gets the leader's own point.
TEST_F(FleetManagerTest, FollowersStandBehindTheirLeaderByTheirPlaceInItsList) {
    const float back = (kSize + kSize) * kSpacing + kVertical;
    struct Case {
        const char* name;
        std::vector<std::int64_t> followers;
        std::int64_t follower;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {"sole follower straight behind", {20}, 20, {10.0f, 10.0f - back}},
        {"first of two back-left", {20, 21}, 20, {10.0f - kSize * kSpacing - kLateral, 10.0f - back}},
        {"second of two back-right", {21, 20}, 20, {10.0f + kLateral + kSize * kSpacing, 10.0f - back}},
        {"third of three straight behind", {21, 22, 20}, 20, {10.0f, 10.0f - back}},
        {"fourth stands on the leader's point", {21, 22, 23, 20}, 20, {10.0f, 10.0f}},
        {"missing from the list", {21}, 20, {10.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        // The cases reuse the same player ids, and a record of a known player is ignored, so the
        // manager has to forget the fleets of the previous case.
        fleets.Clear();
        fleets.Init();
        const pb::ProtoFighterInfo leader = Follower(10, 0, c.followers, {10.0f, 10.0f});
        fleets.OnAddUserScreen(leader);
        fleets.OnAddUserScreen(Follower(c.follower, 10, {}));
        const Vector2 at = fleets.CalFollowPos(leader, fleets.Get(c.follower));
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.name;
    }
}

TEST_F(FleetManagerTest, TheFormationTurnsWithTheFollowersHeading) {
    const pb::ProtoFighterInfo leader = Follower(10, 0, {20}, {0.0f, 0.0f});
    fleets.OnAddUserScreen(leader);
    fleets.OnAddUserScreen(Follower(20, 10, {}, {}, {1.0f, 0.0f}));  // heading +x
    // The leader keeps its default heading of +y, so a place at (-38, 0) can only come from the
    // follower's heading; the leader's would give (0, -38).
    const Vector2 at = fleets.CalFollowPos(leader, fleets.Get(20));
    const float back = (kSize + kSize) * kSpacing + kVertical;
    EXPECT_NEAR(at.x, -back, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
}

TEST_F(FleetManagerTest, AChainIsComputedThroughItsMiddleAndMutualLeadersStop) {
    const float back = (kSize + kSize) * kSpacing + kVertical;
    // 30 follows 20, 20 follows 10; each is its leader's sole follower.
    const pb::ProtoFighterInfo top = Follower(10, 0, {20}, {0.0f, 100.0f});
    fleets.OnAddUserScreen(top);
    fleets.OnAddUserScreen(Follower(20, 10, {30}));
    fleets.OnAddUserScreen(Follower(30, 20, {}));
    // The walk from 30 to 10 passes through 20 and adds one gap of 38 for each step: 100 - 76 =
    // 24.
    Vector2 at = fleets.CalFollowPos(top, fleets.Get(30));
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 100.0f - 2.0f * back, 1e-3f);

    // 40 and 41 name each other: the walk stops after two entries.
    const pb::ProtoFighterInfo a = Follower(40, 41, {41}, {0.0f, 0.0f});
    fleets.OnAddUserScreen(a);
    fleets.OnAddUserScreen(Follower(41, 40, {40}));
    // 40 is asked for its place behind itself. The walk takes 40 and then 41, which gives two
    // gaps, or -76, and ends there instead of going round again.
    at = fleets.CalFollowPos(a, fleets.Get(40));
    EXPECT_NEAR(at.y, -2.0f * back, 1e-3f);
}

TEST_F(FleetManagerTest, ThePositionListMovesTheOwnShipToItsPlaceBehindTheLeader) {
    Enter();
    fleets.OnAddUserScreen(Follower(10, 0, {kSelf}, {0.0f, 50.0f}));
    // The server reports a follower at its leader's point.
    own->SetLeaderPlayerId(10);
    own->MutablePos().SetY(60.0f);
    // The own entry carries y 60, the leader's point, so the check below shows that the manager
    // replaces it with a computed place: 60 - (2 + 2.236) * 8.75 - 3, about 19.93.
    std::vector<pb::ProtoFighterInfo> list{Follower(10, 0, {kSelf}, {0.0f, 60.0f}), *own};
    fleets.SyncShips(list);
    // The own fleet is 2 ships: circle sizes 4 + 1, total sqrt(5).
    const float back = (kSize + std::sqrt(5.0f)) * kSpacing + kVertical;
    EXPECT_NEAR(Ship()->SyncTargetPos.y, 60.0f - back, 1e-3f);
    EXPECT_EQ(Ship()->MoveType, GalaxyShip::Synced);
    EXPECT_EQ(fleets.Get(10)->Main->SyncTargetPos, Vector2(0.0f, 60.0f));
    EXPECT_EQ(fleets.Get(10)->Main->Pos(), Vector2(0.0f, 50.0f)) << "a list never snaps a ship";
}

// Taking the notice needs a distance below 9, while keeping it is allowed up to 15, so a fleet
// between the two can hold a notice it could not have taken. The own ship stays at the origin,
// which makes the x of fleet 20 the distance.
TEST_F(FleetManagerTest, ANearbyFleetTakesTheNoticeAndKeepsItTo15Units) {
    Enter();
    fleets.OnAddUserScreen(Other(20, {9.0f, 0.0f}));
    StepAll();
    EXPECT_EQ(State().trigger(), nullptr) << "a squared distance of exactly 81 is out";
    // 8.9 squared is 79.21, just under the limit of 81.
    fleets.Get(20)->Reset({8.9f, 0.0f}, {0.0f, 1.0f});
    StepAll();
    EXPECT_EQ(State().trigger(), fleets.Get(20)->Main);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(4, true)"}));
    fleets.Get(20)->Reset({15.0f, 0.0f}, {0.0f, 1.0f});
    StepAll();
    EXPECT_NE(State().trigger(), nullptr) << "kept at exactly 15";
    fleets.Get(20)->Reset({15.1f, 0.0f}, {0.0f, 1.0f});
    StepAll();
    EXPECT_EQ(State().trigger(), nullptr);
    // TakeHeard emptied the list after the opening, so this also shows that the step at exactly 15
    // sent nothing.
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(4, false)"}));
}

TEST_F(FleetManagerTest, NoNoticeIsGivenAtASunOrAgainstAHigherHolder) {
    Enter();
    fleets.OnAddUserScreen(Other(20, {1.0f, 0.0f}));
    // With a sun set, the fleet gets no notice even at a distance of 1.
    fleetWorld.sunId = 3;
    StepAll();
    EXPECT_EQ(State().trigger(), nullptr);
    fleetWorld.sunId = 0;
    // A holder of priority 11 keeps the notice and one of 10 loses it, so the two cases enclose
    // the limit from both sides.
    OtherHolder higher(11);
    State().SetTrigger(&higher);
    StepAll();
    EXPECT_EQ(State().trigger(), &higher);
    OtherHolder equal(10);
    State().SetTrigger(&equal);
    StepAll();
    EXPECT_EQ(State().trigger(), fleets.Get(20)->Main) << "an equal priority gives way";
}

TEST_F(FleetManagerTest, FleetsEnterAndLeaveWithTheirRecords) {
    Enter();
    fleets.OnAddUserScreen(std::vector<pb::ProtoFighterInfo>{Other(20, {}), Other(21, {})});
    fleets.OnAddUserScreen(Other(20, {}));  // known: nothing
    // Enter accounts for the first entry. The second record of 20 adds neither an event nor a
    // fleet.
    EXPECT_EQ(events_, (std::vector<std::string>{"add 1", "add 20", "add 21"}));
    EXPECT_EQ(fleets.GetAll().Count(), 3);

    events_.clear();
    // 21 is removed and reported, while the unknown 99 causes a warning and no event.
    fleets.OnRemoveUserScreen(std::vector<std::int64_t>{21, 99});
    EXPECT_EQ(events_, (std::vector<std::string>{"del 21"}));
    EXPECT_EQ(fleets.GetAll().Count(), 2);
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Warning), "player 99 left the screen without a fleet"));
}

TEST_F(FleetManagerTest, AFleetLeavingWhileItHoldsTheNoticeClosesIt) {
    Enter();
    fleets.OnAddUserScreen(Other(20, {1.0f, 0.0f}));
    StepAll();
    ASSERT_EQ(State().trigger(), fleets.Get(20)->Main);
    // Drops the message of the opening, so that the last check sees the closing alone.
    TakeHeard();
    // No step follows, so the notice must be given up during the removal itself.
    fleets.OnRemoveUserScreen(20);
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(4, false)"}));
}

TEST_F(FleetManagerTest, RefreshRemovesEveryOtherFleetBeforeAddingTheNewOnes) {
    Enter();
    fleets.OnAddUserScreen(std::vector<pb::ProtoFighterInfo>{Other(20, {}), Other(21, {})});
    GalaxyFleet* ownFleet = fleets.Get(kSelf);
    events_.clear();
    GalaxyRoomInfo info;
    // Player 20 is both on the screen and in the new list, and is still deleted and added again.
    // The own record sits between the others and must cause no event, with its fleet object kept.
    info.fighterInfos = {Other(22, {}), *own, Other(20, {})};
    fleets.Refresh(info);
    EXPECT_EQ(events_, (std::vector<std::string>{"del 20", "del 21", "add 22", "add 20"}));
    EXPECT_EQ(fleets.Get(kSelf), ownFleet);
    EXPECT_EQ(fleets.GetAll().Count(), 3);
}

TEST_F(FleetManagerTest, PauseSavesTheOwnPlaceAndResumeRebuildsTheOwnFleetThere) {
    Enter();
    fleets.OnAddUserScreen(Other(20, {}));
    // The own record still says (0, 0), so finding the ship at (30, 40) after Resume proves that
    // the saved place was used.
    fleets.FleetMain()->Reset({30.0f, 40.0f}, {1.0f, 0.0f});
    fleets.Pause();
    EXPECT_EQ(fleets.GetAll().Count(), 0);
    EXPECT_EQ(fleets.Fighter(), nullptr);
    EXPECT_EQ(fleets.LastPos(), Vector2(30.0f, 40.0f));
    fleets.Resume();
    ASSERT_NE(fleets.Fighter(), nullptr);
    EXPECT_EQ(fleets.Fighter()->Pos(), Vector2(30.0f, 40.0f));
    EXPECT_EQ(fleets.Fighter()->Dir(), Vector2(1.0f, 0.0f));
    // Only the own fleet comes back; fleet 20 would need a new record.
    EXPECT_EQ(fleets.GetAll().Count(), 1);
    fleets.Clear();
    EXPECT_EQ(fleets.LastPos(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(fleets.LastDir(), Vector2(0.0f, 1.0f));
}

TEST_F(FleetManagerTest, OtherFleetsMoveTowardTheirTargetsAtHalfSpeedWithinOneUnit) {
    fleets.OnAddUserScreen(Other(20, {}));
    GalaxyShip* main = fleets.Get(20)->Main;
    fleets.Get(20)->Sync({1.0f, 0.0f}, {1.0f, 0.0f});
    // Runs an engine frame without fleets.Update, so the manager moves nothing and the explicit
    // UpdatePos calls are the only movement.
    Step();
    main->UpdatePos(0.1f);
    // Speed 10, distance 1: half speed, 0.5 units in 0.1 s.
    EXPECT_NEAR(main->Pos().x, 0.5f, 1e-5f);
    // The ship is at 0.5, so the target is 10 units away: speed 10 for 0.1 s adds 1 and gives 1.5.
    fleets.Get(20)->Sync({10.5f, 0.0f}, {1.0f, 0.0f});
    main->UpdatePos(0.1f);
    EXPECT_NEAR(main->Pos().x, 1.5f, 1e-5f) << "full speed from 2 units on";
}

TEST_F(FleetManagerTest, TurningSnapsWithinOneDegreeAndOnZeroVectors) {
    fleets.OnAddUserScreen(Other(20, {}));
    GalaxyShip* main = fleets.Get(20)->Main;
    const Vector2 near(std::sin(0.9f * 3.14159265f / 180.0f), std::cos(0.9f * 3.14159265f / 180.0f));
    // The arguments are the wanted heading, the present one and the time step. This check and the
    // next two expect the wanted heading back unchanged, even when it is zero.
    EXPECT_EQ(main->GetDir(near, {0.0f, 1.0f}, 0.01f), near);
    EXPECT_EQ(main->GetDir({1.0f, 0.0f}, {0.0f, 0.0f}, 0.01f), Vector2(1.0f, 0.0f));
    EXPECT_EQ(main->GetDir({0.0f, 0.0f}, {0.0f, 1.0f}, 0.01f), Vector2(0.0f, 0.0f));
    // 90 degrees a second for 0.5 s, counter-clockwise toward -x.
    const Vector2 turned = main->GetDir({-1.0f, 0.0f}, {0.0f, 1.0f}, 0.5f);
    EXPECT_NEAR(Vector2::SignedAngle({0.0f, 1.0f}, turned), 45.0f, 1e-3f);
}

TEST_F(FleetManagerTest, AnEscortFollowsAtASpeedProportionalToDistanceAndJumpsFromFar) {
    fleets.OnAddUserScreen(Other(20, {}));
    GalaxyShip* main = fleets.Get(20)->Main;
    // An escort whose orbit point is its main ship itself (layout position 0).
    GalaxyShip escort;
    escort.Main = main;
    escort.Fleet = fleets.Get(20);
    ASSERT_TRUE(escort.Init(2, main->Data, CSV::CSVAirShipConfig::Get(2), nullptr));
    struct Case {
        float from;
        float to;
    };
    // The main ship's speed is 10; 0.1 s steps.
    for (const Case& c : std::vector<Case>{{10.0f, 9.0f}, {5.0f, 4.5f}, {20.0f, 18.0f}, {20.5f, 0.0f}}) {
        escort.SetPos({c.from, 0.0f});
        escort.Follow(0.1f);
        EXPECT_NEAR(escort.Pos().x, c.to, 1e-4f) << "from " << c.from;
    }
    // The escort is a local that was not added to the fleet's ships, so the test clears it itself.
    escort.Clear();
}

TEST_F(FleetManagerTest, AShipStatusOfOneOrThreeShowsTheFightMarker) {
    Enter();
    fleets.OnAddUserScreen(Other(20, {}));
    GalaxyShip* main = fleets.Get(20)->Main;
    ASSERT_NE(main->fightTip(), nullptr);
    // Shown and hidden alternate, so each status has to change the marker and one stuck in either
    // state would fail.
    for (const auto& [status, shown] :
         std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}, {0, false}}) {
        fleets.Get(20)->SyncStatus(status);
        EXPECT_EQ(main->fightTip()->activeSelf(), shown) << "status " << status;
    }
}

TEST_F(FleetManagerTest, ScriptsReachTheOwnFleetAndShipThroughTheManager) {
    Enter();
    lua::State lua;
    lua::Bindings::ApplyAll(lua);
    lua.SetGlobal("fleets", &fleets);
    // The results are left as Lua globals, without local, because GetGlobal reads them afterwards.
    lua.DoString(
        "local own = fleets.FleetMain "
        "grids = own:GetMaxGalaxyBagGridNum() "
        "speed = fleets.Fighter:GetMoveSpeed() "
        "fleets.Fighter:StartAutoMove(Vector2.New(0, 50), 4) "
        "running = fleets.Fighter.isAutoMoving",
        "chunk");
    // Lattice 10 of design 1 plus 6 of design 2; the own record carries no skill that would add
    // more.
    EXPECT_EQ(lua.GetGlobal<int>("grids"), 16);
    EXPECT_FLOAT_EQ(lua.GetGlobal<float>("speed"), 10.0f);
    EXPECT_TRUE(lua.GetGlobal<bool>("running"));
}

}  // namespace
}  // namespace game::testing
