// The ring task: the route search through the gate table (ties, pruning, gates back into
// the branch), the run to the first gate and the jump at it, the task's place showing and
// hiding at its two distances, the EnterGalaxy report after the 5 s rest (and the rest
// cancelled when the run ends), and the chapter challenge of a LevelId task.
#include <gtest/gtest.h>

#include <functional>

#include "battle/units/ShipJoystick.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVStarEventConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyTask.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

class GalaxyTaskTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        Load<CSV::CSVStarEventConfig>(
            "{ [1] = Row{ ID = 1, Type = 1, GalaxyID = 9, Coordinate = {50, 60} },"
            "  [2] = Row{ ID = 2, Type = 1, GalaxyID = 5, Coordinate = {50, 60} },"
            "  [3] = Row{ ID = 3, Type = 5, GalaxyID = 5, Coordinate = {100, 100}, ResourceID = 7, Param = '12' },"
            "  [4] = Row{ ID = 4, Type = 6, GalaxyID = 5, Coordinate = {100, 100} },"
            "  [5] = Row{ ID = 5, Type = 1, GalaxyID = 77, Coordinate = {50, 60} } }");
        Load<CSV::CSVAssetConfig>("{ [7] = Row{ ConfigID = 7, Path = 'task/marker.prefab' } }");
        Count(GameEventID::GalaxyEventShow, shows);
        Count(GameEventID::GalaxyEventHide, hides);
        portalEffects = engine::Delegate<void(int32_t, std::function<void()>)>(
            [this](int32_t gate, std::function<void()>) { effectGates.push_back(gate); });
        GameEventCenter::Instance().RegisterEvent(GameEventID::StartPlayPortalMoveEffect, portalEffects);
    }
    void TearDown() override {
        GameEventCenter::Instance().UnRegisterEvent(GameEventID::StartPlayPortalMoveEffect, portalEffects);
        ShipJoystick::SetIsOn(false);
        Task().Stop();
        GalaxyWorldTest::TearDown();
    }

    // Gates in reply order (Index 1000 upward): 5→8, 5→6, 5→7, 8→6, 6→5, 6→9, 7→9. The
    // search meets 5-8-6-9 first, then the shorter 5-6-9, then 5-7-9 of the same length.
    static pb::S2CGetAllGalaxyDoors RingDoors() {
        pb::S2CGetAllGalaxyDoors ret;
        const std::pair<int32_t, int32_t> links[] = {{5, 8}, {5, 6}, {5, 7}, {8, 6}, {6, 5}, {6, 9}, {7, 9}};
        float x = 10.0f;
        for (const auto& [from, to] : links) {
            pb::ProtoGalaxyDoorInfo& door = ret.doors().emplace_back();
            door.SetGalaxy(from);
            door.SetToGalaxy(to);
            door.MutablePos().SetX(x);
            door.MutablePos().SetY(0.0f);
            x += 10.0f;
        }
        return ret;
    }
    void EnterRingGalaxy5() {
        ASSERT_TRUE(Manager().StartEnterGalaxy(0));
        pb::S2CGetAllGalaxyInfo info;
        info.SetLastEnterGalxy(5);
        Manager().ResGetAllInfo(info);
        Manager().ResEnterRoom(EnterReply());
        ASSERT_FALSE(Room().DoorTable()->IsValid());
        Manager().ResGetAllDoors(RingDoors());
        Frames();
        ASSERT_TRUE(Room().IsOn);
        ship = fleets->ship.get();
    }
    static GalaxyTask& Task() { return Manager().Task; }
    // Frames of `seconds` until `total` seconds of game time have passed.
    static void Run(float total, float seconds = 0.25f) { Frames(static_cast<int>(total / seconds + 0.5f), seconds); }
    int Finishes() const {
        int count = 0;
        for (const auto& [code, body] : battleRequests->requests) count += code == Cmd<pb::C2SFinishEntrust>();
        return count;
    }

    FakeOwnShip* ship = nullptr;
    int shows = 0;
    int hides = 0;
    std::vector<int32_t> effectGates;
    engine::Delegate<void(int32_t, std::function<void()>)> portalEffects;
};

TEST_F(GalaxyTaskTest, TheRunTakesTheFirstShortestRouteAndJumpsAtItsFirstGate) {
    EnterRingGalaxy5();
    Manager().Task.Init(1);
    Task().Start();
    EXPECT_EQ(Task().PathNodes(), (std::vector<int32_t>{5, 6, 9}));
    // Gate 1001 is galaxy 5's gate to 6; the ship runs to it and stops within 30 units.
    EXPECT_EQ(Task().TargetPortalId(), 1001);
    ASSERT_EQ(ship->moves.size(), 1u);
    EXPECT_FLOAT_EQ(ship->moves[0].coord.x, 20.0f);
    EXPECT_FLOAT_EQ(ship->moves[0].sqrDistance, 900.0f);

    // No jump while the ship still moves, nor at a squared distance of exactly 1000.
    ship->pos = engine::Vector2(20.0f, 0.0f);
    Frames(2);
    ship->autoMoving = false;
    ship->pos = engine::Vector2(30.0f, 30.0f);  // 10² + 30² = 1000
    Frames(2);
    EXPECT_TRUE(effectGates.empty());
    EXPECT_EQ(Manager().EnteringGalaxyId(), 0);

    ship->pos = engine::Vector2(30.0f, 29.9f);
    Frames(1);
    EXPECT_EQ(effectGates, std::vector<int32_t>{1001});
    EXPECT_EQ(Manager().EnteringGalaxyId(), 6);
    Frames(2);
    EXPECT_EQ(effectGates.size(), 1u);
}

TEST_F(GalaxyTaskTest, NoRouteIsLoggedAndMovesNothing) {
    EnterRingGalaxy5();
    Task().Init(5);
    Task().Start();
    EXPECT_TRUE(Task().PathNodes().empty());
    EXPECT_TRUE(ship->moves.empty());
    EXPECT_TRUE(AnyContains(log->Errors(), "路径不存在 From 5 To 77"));
}

TEST_F(GalaxyTaskTest, AnArrivalWithTheRunOnReportsAfterFiveSecondsAndWithItOffAtOnce) {
    EnterRingGalaxy5();
    Task().Init(2);
    Task().Start();  // already in the task's galaxy: only the move to the place
    ASSERT_EQ(ship->moves.size(), 1u);
    EXPECT_FLOAT_EQ(ship->moves[0].sqrDistance, 600.0f);
    EXPECT_EQ(Finishes(), 0);

    Task().OnSwitchGalaxy();
    Run(4.75f);
    EXPECT_EQ(Finishes(), 0);
    Run(0.25f);
    EXPECT_EQ(Finishes(), 1);
    Run(6.0f);
    EXPECT_EQ(Finishes(), 1);

    Task().SetAuto(false);
    Task().OnSwitchGalaxy();
    EXPECT_EQ(Finishes(), 2);
}

TEST_F(GalaxyTaskTest, TheRestIsCancelledWhenTheRunEnds) {
    EnterRingGalaxy5();
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"run switched off", [] { Task().SetAuto(false); }},
        {"joystick", [] { ShipJoystick::SetIsOn(true); }},
        {"stop", [] { Task().Stop(); }},
        {"new task", [] { Task().Init(2); }},
        {"room gone", [] { Room().Exit(false); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        if (!Room().IsOn) Room().Enter();
        ShipJoystick::SetIsOn(false);
        battleRequests->requests.clear();
        Task().Init(2);
        Task().Start();
        Task().OnSwitchGalaxy();
        ASSERT_TRUE(Task().HasPendingStep());
        end();
        Run(6.0f);
        EXPECT_EQ(Finishes(), 0);
    }
}

TEST_F(GalaxyTaskTest, TheDelayedMoveOnTheWayIsCancelledWithTheRun) {
    EnterRingGalaxy5();
    Task().Init(1);
    Task().Start();
    ship->moves.clear();
    Task().OnSwitchGalaxy();  // as on entering a galaxy on the way: rest, then the next gate
    Run(5.0f);
    EXPECT_EQ(ship->moves.size(), 1u);

    ship->moves.clear();
    Task().OnSwitchGalaxy();
    Task().SetAuto(false);
    Run(6.0f);
    EXPECT_TRUE(ship->moves.empty());
}

TEST_F(GalaxyTaskTest, ThePlaceShowsBelowFourHundredAndHidesAboveEightHundredSquared) {
    EnterRingGalaxy5();
    Task().Init(3);  // set while in the task's galaxy: the place check runs without the run
    ASSERT_NE(Task().Res(), nullptr);
    EXPECT_EQ(Task().Res()->Coord(), engine::Vector2(100.0f, 100.0f));
    EXPECT_TRUE(Task().Res()->isModelLoading() || Task().Res()->model() != nullptr);

    const struct {
        engine::Vector2 pos;
        bool shown;
    } steps[] = {
        {{120.0f, 100.0f}, false},  // 400: not yet
        {{119.9f, 100.0f}, true},   // below 400
        {{120.0f, 120.0f}, true},   // 800: still shown
        {{128.3f, 100.0f}, false},  // above 800
        {{110.0f, 100.0f}, true},
    };
    for (const auto& step : steps) {
        ship->pos = step.pos;
        Frames(1);
        EXPECT_EQ(Task().PlaceShown(), step.shown) << step.pos.x << "," << step.pos.y;
    }
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(hides, 1);

    // Holding the joystick switches a run off but keeps the place check.
    Task().Start();
    ShipJoystick::SetIsOn(true);
    ship->pos = engine::Vector2(200.0f, 100.0f);
    Frames(1);
    EXPECT_FALSE(Task().IsAuto());
    EXPECT_EQ(hides, 2);
}

TEST_F(GalaxyTaskTest, AReachPosTaskShowsTheExplorationNoticeOncePerRun) {
    int notices = 0;
    Gameplay::CSCalLuaEventCenter::Instance().ringTaskExplor = [&notices](bool) { ++notices; };
    EnterRingGalaxy5();
    Task().Init(4);
    EXPECT_EQ(Task().Res(), nullptr);
    Task().Start();
    ship->pos = engine::Vector2(110.0f, 100.0f);
    Frames(3);
    EXPECT_EQ(notices, 1);
    Gameplay::CSCalLuaEventCenter::Instance().ringTaskExplor = nullptr;
}

TEST_F(GalaxyTaskTest, TheChallengeNeedsAPositiveChapterAndRemovesTheMarker) {
    EnterRingGalaxy5();
    Task().Init(3);
    ASSERT_NE(Task().Res(), nullptr);
    Task().SendBattle();
    EXPECT_EQ(battleRequests->Only<pb::C2SChallengeEntrustChapter>().chapaterId(), 12);
    EXPECT_EQ(Task().Res(), nullptr);

    for (const char* param : {"0", "-3", "12x", ""}) {
        SCOPED_TRACE(param);
        Load<CSV::CSVStarEventConfig>(std::string("{ [3] = Row{ ID = 3, Type = 5, GalaxyID = 5, Param = '") + param +
                                      "' } }");
        Forget();
        Task().Init(3);
        Task().SendBattle();
        EXPECT_TRUE(Sent(*battleRequests).empty());
    }
}

}  // namespace
}  // namespace game::testing
