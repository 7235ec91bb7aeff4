// The auto-run over galaxies 5 → 6 → 12: the first gate in server order towards the next
// galaxy, the gate check's wait for a stopped ship within √1000 of the gate, the jump
// effect whose end asks for the next room, a fresh plan in each galaxy entered, the final
// approach, and a joystick touch that ends the run.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "battle/units/ShipJoystick.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRunMgr.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/LogCapture.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

// Plays the auto-run against a small map, with a fake ship that stops where the test says and
// captured requests in place of a server. SetUp loads the galaxy rows, lists the gates and takes
// over the event that starts the jump effect: it is not played, its gate argument and end callback
// are stored instead. A test then walks one jump at a time: RunTo, Arrive, Frames, FinishEffect
// for the end of the effect, and ArriveInRequestedGalaxy for the answer and the scene. The order
// matters, because the enter request goes out when the stored callback runs.
class GalaxyRunMgrTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        // Galaxy 5 lists 8 before 6, but 8 leads nowhere, so the route to 12 has to go through 6.
        // Galaxy 12 has no connections of its own because no test leaves it.
        Load<CSV::CSVGalaxyConfig>(
            "{ [5] = Row{ GalaxyID = 5, MapID = 5, IsOpne = 1, ConnectedGalaxy = { 8, 6 }, Staticid = {} },"
            "  [6] = Row{ GalaxyID = 6, MapID = 5, IsOpne = 1, ConnectedGalaxy = { 12 }, Staticid = {} },"
            "  [8] = Row{ GalaxyID = 8, MapID = 5, IsOpne = 1 },"
            "  [12] = Row{ GalaxyID = 12, MapID = 5, IsOpne = 1, Staticid = {} } }");
        // 1000: 5 → 8; 1001 and 1002: 5 → 6; 1003: 6 → 12.
        doors = pb::S2CGetAllGalaxyDoors{};
        // A door carries no id here. The ids named above follow the place in this list, so
        // inserting or reordering entries shifts the expected 1001 and 1003.
        for (const auto& [galaxy, to, x, y] : {std::tuple{5, 8, -100.0f, 0.0f}, std::tuple{5, 6, 100.0f, 0.0f},
                                               std::tuple{5, 6, 200.0f, 0.0f}, std::tuple{6, 12, 0.0f, 100.0f}}) {
            pb::ProtoGalaxyDoorInfo door;
            door.SetGalaxy(galaxy);
            door.SetToGalaxy(to);
            door.MutablePos().SetX(x);
            door.MutablePos().SetY(y);
            doors.doors().push_back(door);
        }
        // The event and its delegate are kept together as a member, since TearDown must hand the
        // same pair back to unregister it.
        effects.emplace(GameEventID::StartPlayPortalMoveEffect,
                        engine::Delegate<void(int32_t, const std::function<void()>&)>(
                            [this](int32_t gate, const std::function<void()>& done) {
                                effectGates.push_back(gate);
                                // Storing the callback instead of calling it holds the run in the
                                // middle of a jump until FinishEffect.
                                pendingEffect = done;
                            }));
        GameEventCenter::Instance().RegisterEvent(effects->first, effects->second);
    }
    void TearDown() override {
        // The delegate captures this fixture, so it has to leave the event centre before the
        // fixture is destroyed.
        GameEventCenter::Instance().UnRegisterEvent(effects->first, effects->second);
        // The joystick flag is static and one test ends with it on; left so, it would end the runs
        // of later tests.
        ShipJoystick::SetIsOn(false);
        GalaxyWorldTest::TearDown();
    }

    FakeOwnShip& Ship() { return *fleets->ship; }
    GalaxyRunMgr& Run() { return Manager().RunMgr; }
    // The jump effect plays to its end.
    void FinishEffect() {
        // A failed ASSERT leaves this helper but not the calling test, which then carries on
        // without the callback having run.
        ASSERT_TRUE(pendingEffect);
        // The member is emptied before the call, so an effect started from inside the callback
        // would be stored and not wiped afterwards.
        const std::function<void()> done = std::move(pendingEffect);
        pendingEffect = nullptr;
        done();
    }
    // The enter request went out; the server answers and the scene loads.
    void ArriveInRequestedGalaxy(int32_t galaxyId) {
        ASSERT_EQ(logicRequests->Only<pb::C2SEnterGalaxyBattleRoom>().galaxyId(), galaxyId);
        Forget();
        Manager().SetGalalxyRoom(BattleRoom());
        Manager().ResEnterRoom(EnterReply());
        Frames();
        ASSERT_EQ(Room().GalaxyId(), galaxyId);
    }

    std::optional<std::pair<GameEventID, engine::Delegate<void(int32_t, const std::function<void()>&)>>> effects;
    std::vector<int32_t> effectGates;
    std::function<void()> pendingEffect;
};

TEST_F(GalaxyRunMgrTest, ARunOverThreeGalaxiesPlansInEachAndEndsAtTheCoordinate) {
    EnterGalaxy5();
    Forget();
    Run().RunTo(12, engine::Vector2(50.0f, 60.0f));
    // The path leaves out the galaxy the ship is in: from 5 to 12 it reads 6, 12.
    EXPECT_EQ(Run().PathNodes(), (std::vector<int32_t>{6, 12}));
    // The first of the two gates to 6, in the server's order.
    EXPECT_EQ(Run().TgtPortalId(), 1001);
    ASSERT_EQ(Ship().moves.size(), 1u);
    EXPECT_EQ(Ship().moves[0].coord, engine::Vector2(100.0f, 0.0f));
    // 900 is 30 squared, so a ship that stops at the edge of this approach is still inside the
    // gate check's limit of 1000.
    EXPECT_FLOAT_EQ(Ship().moves[0].sqrDistance, 900.0f);

    // Still moving, then stopped at a squared distance of exactly 1000: the check waits.
    Frames();
    Ship().Arrive(engine::Vector2(130.0f, 10.0f));
    Frames();
    EXPECT_TRUE(effectGates.empty());
    // Seen from the gate at (100, 0) this is 900 + 98.01 = 998.01, just under the limit; the stop
    // before gave 900 + 100.
    Ship().Arrive(engine::Vector2(130.0f, 9.9f));
    Frames();
    // The event's gate argument is 0 here even though the target gate is 1001, so effectGates
    // counts jumps and does not identify gates.
    EXPECT_EQ(effectGates, std::vector<int32_t>{0});
    EXPECT_TRUE(logicRequests->requests.empty());
    FinishEffect();
    ArriveInRequestedGalaxy(6);

    EXPECT_EQ(Run().PathNodes(), std::vector<int32_t>{12});
    EXPECT_EQ(Run().TgtPortalId(), 1003);
    ASSERT_EQ(Ship().moves.size(), 2u);
    EXPECT_EQ(Ship().moves[1].coord, engine::Vector2(0.0f, 100.0f));
    Ship().Arrive(engine::Vector2(0.0f, 95.0f));
    Frames();
    FinishEffect();
    ArriveInRequestedGalaxy(12);

    ASSERT_EQ(Ship().moves.size(), 3u);
    EXPECT_EQ(Ship().moves[2].coord, engine::Vector2(50.0f, 60.0f));
    // The final approach stops closer than a gate approach: 600 squared against 900.
    EXPECT_FLOAT_EQ(Ship().moves[2].sqrDistance, 600.0f);
    // The ship has been sent to the coordinate but has not arrived, so the run is still on.
    EXPECT_TRUE(Run().IsAuto());
}

TEST_F(GalaxyRunMgrTest, AJoystickTouchDuringTheEffectEndsTheRunAndTheEffectsEndSendsNothing) {
    EnterGalaxy5();
    Forget();
    Run().RunTo(12, engine::Vector2(50.0f, 60.0f));
    Ship().Arrive(engine::Vector2(100.0f, 0.0f));
    Frames();
    ASSERT_EQ(effectGates.size(), 1u);
    ShipJoystick::SetIsOn(true);
    Frames(1);
    EXPECT_FALSE(Run().IsAuto());
    // Ending the run by touch keeps its target galaxy; IsAuto is what tells whether a run is
    // active.
    EXPECT_EQ(Run().TgtGalaxyId(), 12);
    // The effect cannot be taken back, so its callback still runs and has to notice that the run
    // is over.
    FinishEffect();
    EXPECT_TRUE(logicRequests->requests.empty());
}

TEST_F(GalaxyRunMgrTest, ATouchWhileHeadingForTheGateMeansNoJump) {
    EnterGalaxy5();
    Run().RunTo(12, engine::Vector2(50.0f, 60.0f));
    ShipJoystick::SetIsOn(true);
    Frames(1);
    // The touch is released before the ship reaches the gate, so the missing jump shows that one
    // touched frame ended the run for good and did not just pause it.
    ShipJoystick::SetIsOn(false);
    Ship().Arrive(engine::Vector2(100.0f, 0.0f));
    Frames();
    EXPECT_TRUE(effectGates.empty());
}

TEST_F(GalaxyRunMgrTest, NoRouteLogsAndNoGateToTheNextGalaxyMovesNothingSilently) {
    doors.doors().resize(1);  // galaxy 5 keeps only its gate to 8
    EnterGalaxy5();
    // A run to the galaxy the ship is already in counts as having no route, yet IsAuto still turns
    // true.
    Run().RunTo(5, engine::Vector2(1.0f, 1.0f));
    EXPECT_TRUE(AnyContains(log->Errors(), "路径不存在 From 5 To 5"));
    EXPECT_TRUE(Run().IsAuto());
    // The log already holds the route error, so the silence of the second run is measured against
    // this count.
    const size_t errors = log->Errors().size();
    Run().RunTo(12, engine::Vector2(1.0f, 1.0f));
    // The route comes from the galaxy rows and not from the gates, so it is found although no gate
    // to 6 is left; the target gate then stays 0.
    EXPECT_EQ(Run().PathNodes(), (std::vector<int32_t>{6, 12}));
    EXPECT_EQ(Run().TgtPortalId(), 0);
    EXPECT_TRUE(Ship().moves.empty());
    EXPECT_TRUE(Run().IsAuto());
    EXPECT_EQ(log->Errors().size(), errors);
}

TEST_F(GalaxyRunMgrTest, LeavingForTheUniverseStopsTheRunAndShowFindPathNeedsARun) {
    EnterGalaxy5();
    Run().RunTo(12, engine::Vector2(50.0f, 60.0f));
    std::vector<std::string> banners;
    Collect(GameEventID::RunFindPath, banners);
    Run().ShowFindPath();
    EXPECT_EQ(banners.size(), 1u);
    Manager().ReqExitRoom2Universal();
    EXPECT_FALSE(Run().IsAuto());
    EXPECT_TRUE(Run().PathNodes().empty());
    // With the run stopped and its path empty no second banner is posted, so the count stays at 1.
    Run().ShowFindPath();
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_EQ(Sent(*logicRequests).back(), Cmd<pb::C2SGetAllGalaxySunGens>());
}

}  // namespace
}  // namespace game::testing
