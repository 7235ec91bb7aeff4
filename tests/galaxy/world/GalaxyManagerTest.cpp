// The galaxy manager's roads: the enter sequence and its 2 s guard, the target choice,
// leaving to the main screens and coming back before and after the keep time, a battle
// pausing the room and the result screens bringing it back, and the tablet check.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/view/BattleFieldRender.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVStellarWarfareConfig.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPortalManager.h"
#include "galaxy/world/GalaxyCommandsMethodNumbers.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyTaskMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/LogCapture.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

// Plays the servers by hand: a test starts an enter, hands the manager the galaxy list, the enter
// reply and the gate table in that order, then runs frames and reads the requests, the scene type
// and the fleet calls. Requests to the logic server and to the battle server are recorded apart,
// which tells a fresh enter from a return to a kept room. The 2 s enter guard and the 10 s keep
// time are reached by counting quarter-second frames, and Forget keeps earlier requests out of the
// next check.
class GalaxyManagerTest : public GalaxyWorldTest {};

TEST_F(GalaxyManagerTest, TheEnterSequenceSendsEachRequestInTurnUntilTheRoomIsOn) {
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    // Starting only asks for the galaxy list and the marks. The enter request has to wait, because
    // the target may depend on the list's last entered galaxy.
    EXPECT_EQ(Sent(*logicRequests),
              (std::vector<int32_t>{Cmd<pb::C2SGetAllGalaxyInfo>(), Cmd<pb::C2SGetMarkGalaxy>()}));

    Forget();
    // The first enter is still in flight and no time has passed, so the guard refuses the second
    // one and nothing is sent twice.
    EXPECT_FALSE(Manager().StartEnterGalaxy(0));
    EXPECT_TRUE(Sent(*logicRequests).empty());

    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    // The list completes the choice: no camp galaxy was passed in, so the last entered galaxy 5 is
    // the target. No room is kept, so the battle server is not asked.
    Manager().ResGetAllInfo(info);
    EXPECT_EQ(logicRequests->Only<pb::C2SEnterGalaxyBattleRoom>().galaxyId(), 5);
    EXPECT_TRUE(Sent(*battleRequests).empty());

    Forget();
    Manager().SetGalalxyRoom(BattleRoom());
    Manager().ResEnterRoom(EnterReply());
    // The gate table is not there yet, so the enter reply only asks for it and the scene stays
    // None. A switch at this point would build a galaxy without its gates.
    EXPECT_EQ(Sent(*logicRequests), std::vector<int32_t>{Cmd<pb::C2SGetAllGalaxyDoors>()});
    EXPECT_EQ(Manager().curGalaxyId, 5);
    EXPECT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::None);

    Manager().ResGetAllDoors(Doors());
    // The switch happens inside ResGetAllDoors, before a frame runs. The battle requests are
    // checked after the frames that follow.
    EXPECT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::Galaxy);
    EXPECT_EQ(galaxySwitches, 1);
    Frames();
    EXPECT_EQ(Sent(*battleRequests),
              (std::vector<int32_t>{Cmd<pb::C2SGetGalaxyRoomLineInfo>(), Cmd<pb::C2SAddToScreen>()}));
    EXPECT_TRUE(Room().IsOn);
    // Only the first two calls are compared, because the frames add later ones such as Update. The
    // size is asserted first, since the range below would otherwise run past the end.
    ASSERT_GE(fleetCalls->size(), 2u);
    EXPECT_EQ((std::vector<std::string>(fleetCalls->begin(), fleetCalls->begin() + 2)),
              (std::vector<std::string>{"Init", "EnterRoom"}));
    // The room's gates are the two of galaxy 5, by their numbers.
    const std::vector<pb::ProtoGalaxyDoorInfo> gates = Room().Doors();
    // Numbers run from 1000 over the whole reply and not per galaxy, so the gap at 1001 is a gate
    // filed under another galaxy.
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_EQ(gates[0].Index(), 1000);
    EXPECT_EQ(gates[1].Index(), 1002);
    // The follow camera is on the own ship at the follow row's size, within the map's bounds.
    vcam::VirtualCamera* follow = Virtual("followVirtualCamera");
    EXPECT_EQ(follow->Follow(), fleets->ship->transform());
    EXPECT_FLOAT_EQ(Manager().RoomCameraSize(), 6.0f);
    EXPECT_EQ(fleets->ship->softBoundMap, 5);

    // The switch ended the guard: the next enter is accepted at once.
    EXPECT_TRUE(Manager().StartEnterGalaxy(0));
}

// A copy of the enter reply comes with no entry in flight: the room keeps its galaxy and
// only refreshes its record; the road has one scene switch and one C2SAddToScreen.
TEST_F(GalaxyManagerTest, ARepeatedEnterReplyRefreshesTheRoomAndKeepsItsGalaxy) {
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    Manager().ResEnterRoom(EnterReply());
    Manager().ResGetAllDoors(doors);
    Frames();
    ASSERT_TRUE(Room().IsOn);
    // Only the fleet calls are cleared, so Refresh and EnterRoom are counted for the second reply
    // alone. The requests and galaxySwitches are left standing, so their count of one covers both
    // replies.
    fleetCalls->clear();
    Manager().ResEnterRoom(EnterReply());
    Frames();
    EXPECT_EQ(Manager().curGalaxyId, 5);
    EXPECT_EQ(Room().GalaxyId(), 5);
    EXPECT_TRUE(Room().IsOn);
    EXPECT_EQ(galaxySwitches, 1);
    EXPECT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::Galaxy);
    const std::vector<int32_t> sent = Sent(*battleRequests);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Cmd<pb::C2SAddToScreen>()), 1);
    EXPECT_EQ(std::count(fleetCalls->begin(), fleetCalls->end(), "Refresh"), 1);
    EXPECT_EQ(std::count(fleetCalls->begin(), fleetCalls->end(), "EnterRoom"), 0);
    // A repeated reply is tolerated, so it is logged as a warning and not as an error.
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Warning), "no entry in flight"));
}

// The enter reply can come before any Ready (a rejoin after a restart of the screens): the
// switch then has no exit procedure to start a kept challenge from.
TEST_F(GalaxyManagerTest, AnEnterReplyBeforeAnyReadySwitchesTheScene) {
    // Both tables are needed to find the sun's scene: sun 40 names fight 3, and row 3 of the
    // second table gives map 5.
    Load<CSV::CSVGalaxySunConfig>("{ [40] = Row{ StarID = 40, StarFightID = 3 } }");
    Load<CSV::CSVStellarWarfareConfig>("{ [3] = Row{ Id = 3, MapID = 5 } }");
    ASSERT_EQ(Manager().ExitProcedure(), nullptr);
    Manager().ResEnterRoom(EnterReply(40));
    EXPECT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::StellarWarfare);
    EXPECT_EQ(galaxySwitches, 1);
    Frames();
    EXPECT_TRUE(Room().IsOn);
}

TEST_F(GalaxyManagerTest, TheReadySceneReplansTheRingTaskBeforeTheAutoRun) {
    // The patch registry is shared between tests, so leaving the scope clears it and later tests
    // run the unpatched methods.
    struct ClearPatches {
        ~ClearPatches() { hotfix::PatchRegistry::Instance().Clear(); }
    } clearPatches;
    lua::State lua;
    // note builds a function that adds its name to order. Installed as patches, the two functions
    // record which OnSwitchGalaxy ran first.
    lua.DoString(
        "order = {} function note(name) return function(self) order[#order + 1] = name end end "
        "task = note('task') run = note('run')",
        "chunk");
    hotfix::PatchRegistry& patches = hotfix::PatchRegistry::Instance();
    patches.Install(static_cast<int32_t>(methods::GalaxyTask::OnSwitchGalaxy), lua.GetGlobal<lua::Function>("task"));
    patches.Install(static_cast<int32_t>(methods::GalaxyRunMgr::OnSwitchGalaxy), lua.GetGlobal<lua::Function>("run"));
    // The whole enter runs with the patches in place; the order matters because the auto run
    // relies on the task planned just before it.
    EnterGalaxy5();
    lua.DoString("joined = table.concat(order, ',')", "chunk");
    EXPECT_EQ(lua.GetGlobal<std::string>("joined"), "task,run");
}

TEST_F(GalaxyManagerTest, TheEnterGuardRefusesUntilExactlyTwoSecondsHavePassed) {
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    // Seven frames make 1.75 s and the enter is refused; the eighth makes exactly 2.0 s and it is
    // accepted. A quarter second is exact in binary, so the sum has no rounding error that could
    // blur the edge.
    Frames(7, 0.25f);
    EXPECT_FALSE(Manager().StartEnterGalaxy(0));
    Frames(1, 0.25f);
    Forget();
    EXPECT_TRUE(Manager().StartEnterGalaxy(0));
    EXPECT_EQ(Sent(*logicRequests).size(), 2u);
}

TEST_F(GalaxyManagerTest, TheTargetIsTheCampGalaxyThenTheLastOneThenTheFactionsHomeThenTheInitialOne) {
    struct Case {
        const char* name;
        int32_t campGalaxy;
        int32_t lastEntered;
        int32_t faction;
        int32_t target;
    };
    // Each case removes the source that won before it: 12 beats 5, then 5 beats the home of
    // faction 2, then that home, 8, beats the initial galaxy 3. Faction 9 has no home row, so it
    // falls through to 3 as well.
    for (const Case& c : {Case{"camp galaxy passed in", 12, 5, 2, 12}, Case{"last entered", 0, 5, 2, 5},
                          Case{"faction's home", 0, 0, 2, 8}, Case{"initial galaxy, truncated", 0, 0, 0, 3},
                          Case{"faction without a row", 0, 0, 9, 3}}) {
        SCOPED_TRACE(c.name);
        GalaxyPlayerManager::Instance().GalaxyCampID = c.faction;
        // The previous case never reached a scene switch, so its guard is still set; 2.5 s carries
        // the test past it.
        Frames(10, 0.25f);
        Forget();
        ASSERT_TRUE(Manager().StartEnterGalaxy(c.campGalaxy));
        pb::S2CGetAllGalaxyInfo info;
        info.SetLastEnterGalxy(c.lastEntered);
        Manager().ResGetAllInfo(info);
        EXPECT_EQ(logicRequests->Only<pb::C2SEnterGalaxyBattleRoom>().galaxyId(), c.target);
    }
}

TEST_F(GalaxyManagerTest, ReturningBeforeTheKeepTimeRejoinsTheKeptRoomOnTheBattleServerOnly) {
    EnterGalaxy5();
    // Leaving for the main screens turns the room off and plays the break effect once, but the
    // room is still kept on the battle server and the countdown starts.
    Manager().ReqExitRoom2Main();
    EXPECT_FALSE(Room().IsOn);
    EXPECT_EQ(breaks, 1);
    Frames(20, 0.25f);
    Forget();

    // Together with the 20 frames above this makes 7.5 s away, past the enter guard and still
    // inside the 10 s keep time.
    Frames(10, 0.25f);
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    // The kept room is in galaxy 5, the same as the target, so its id and token are enough to
    // return and the logic server is not asked for a new room.
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SEnterFightRoom>()});
    const pb::C2SEnterFightRoom rejoin = battleRequests->Only<pb::C2SEnterFightRoom>();
    EXPECT_EQ(rejoin.roomId(), 77);
    EXPECT_EQ(rejoin.token(), "token-77");
    EXPECT_TRUE(rejoin.back());
    EXPECT_FALSE(rejoin.reconnect());
    EXPECT_TRUE(logicRequests->All<pb::C2SEnterGalaxyBattleRoom>().empty());
    // The countdown stopped: nothing goes out however long the player stays.
    Frames(60, 0.25f);
    // 60 frames are 15 s, longer than the keep time, so a countdown left running would have sent
    // its exit by now.
    EXPECT_TRUE(battleRequests->All<pb::C2SExitGalaxyRoom>().empty());
    EXPECT_EQ(followCancels, 0);

    // The battle server's reply to the rejoin turns the room on again; the gate table of
    // the first visit stays, so it is not asked for again.
    Manager().ResEnterRoom(EnterReply());
    Frames();
    EXPECT_TRUE(Room().IsOn);
    EXPECT_TRUE(logicRequests->All<pb::C2SGetAllGalaxyDoors>().empty());
}

TEST_F(GalaxyManagerTest, AStellarWarfareReplySwitchesToItsSceneWithoutTheGateTable) {
    Load<CSV::CSVGalaxySunConfig>("{ [40] = Row{ StarID = 40, StarFightID = 3 } }");
    Load<CSV::CSVStellarWarfareConfig>("{ [3] = Row{ Id = 3, MapID = 5 } }");
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    Forget();
    Manager().ResEnterRoom(EnterReply(40));
    // The enter reply alone switches the scene. A sun has no gates, so waiting for the table,
    // which is still invalid here, would hold the enter up for nothing.
    EXPECT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::StellarWarfare);
    EXPECT_EQ(Manager().curSunId, 40);
    EXPECT_FALSE(Room().DoorTable()->IsValid());
    Frames();
    EXPECT_TRUE(Room().IsOn);
    EXPECT_TRUE(Sent(*logicRequests).empty());
    // Only fleets, union ports, mines and sun monsters: no gates.
    EXPECT_EQ(Room().Portals->Parent(), nullptr);
}

TEST_F(GalaxyManagerTest, StayingPastTheKeepTimeLeavesTheRoomOnceAndTheNextEnterAsksTheLogicServer) {
    EnterGalaxy5();
    Manager().ReqExitRoom2Main();
    Forget();
    Frames(40, 0.25f);  // exactly the keep time: still kept
    EXPECT_TRUE(Sent(*battleRequests).empty());
    EXPECT_EQ(followCancels, 0);
    // Frame 41 makes 10.25 s. The exit needs more than the keep time and not just the keep time,
    // and it cancels the follow as it goes out.
    Frames(1, 0.25f);
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SExitGalaxyRoom>()});
    EXPECT_EQ(followCancels, 1);
    // Another 5 s show that the countdown ends with the exit and does not send it again.
    Frames(20, 0.25f);
    EXPECT_EQ(Sent(*battleRequests).size(), 1u);

    Forget();
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    // The room was given up, so there is nothing to rejoin. Its galaxy is still remembered and
    // goes into the new request as the one the player comes from.
    EXPECT_TRUE(Sent(*battleRequests).empty());
    EXPECT_EQ(logicRequests->Only<pb::C2SEnterGalaxyBattleRoom>().fromGalaxyId(), 5);
}

TEST_F(GalaxyManagerTest, AnotherGalaxyAfterLeavingLeavesTheKeptRoomFirstAndNamesTheOldOne) {
    EnterGalaxy5();
    Manager().ReqExitRoom2Main();
    // 2.5 s is past the enter guard but well inside the keep time, so the old room is still kept
    // when galaxy 12 is chosen.
    Frames(10, 0.25f);
    Forget();
    ASSERT_TRUE(Manager().StartEnterGalaxy(12));
    // This list names no last galaxy; the target 12 was stored when the enter started.
    Manager().ResGetAllInfo(pb::S2CGetAllGalaxyInfo{});
    // A room kept for galaxy 5 is of no use for galaxy 12, so it is left now without waiting for
    // the countdown to end.
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SExitGalaxyRoom>()});
    const pb::C2SEnterGalaxyBattleRoom request = logicRequests->Only<pb::C2SEnterGalaxyBattleRoom>();
    EXPECT_EQ(request.galaxyId(), 12);
    EXPECT_EQ(request.fromGalaxyId(), 5);

    // The camp galaxy was used up: the next choice falls back to the room's galaxy.
    Frames(10, 0.25f);
    Forget();
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    Manager().ResGetAllInfo(pb::S2CGetAllGalaxyInfo{});
    EXPECT_EQ(logicRequests->Only<pb::C2SEnterGalaxyBattleRoom>().galaxyId(), 5);
}

TEST_F(GalaxyManagerTest, AnEnterWhileTheRoomIsOnLeavesItWithoutTheBreakEffect) {
    EnterGalaxy5();
    Forget();
    fleetCalls->clear();
    // Moving on to another enter keeps no room and starts no countdown: the exit goes out within
    // the call, and the room's own galaxy 5 is asked for again.
    Manager().StellarSceneToGalaxy();
    EXPECT_FALSE(Room().IsOn);
    EXPECT_EQ(breaks, 0);
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SExitGalaxyRoom>()});
    EXPECT_EQ(logicRequests->Only<pb::C2SEnterGalaxyBattleRoom>().galaxyId(), 5);
    // The skill buffs are cleared before the fleets get another call.
    EXPECT_EQ(fleetCalls->front(), "ClearSkillBuff");
}

TEST_F(GalaxyManagerTest, ABattlePausesTheRoomAndItsManagersAndOnlyWhileTheRoomIsOn) {
    // No room has been entered yet, so the pause has nothing to act on and plays no break effect.
    Manager().Pause();
    EXPECT_EQ(breaks, 0);

    EnterGalaxy5();
    fleetCalls->clear();
    Manager().Pause();
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(Room().IsPaused);
    EXPECT_EQ(*fleetCalls, std::vector<std::string>{"Pause"});
    // Frames go on while the room is paused, but no Update reaches the fleets until Resume.
    Frames();
    EXPECT_EQ(*fleetCalls, std::vector<std::string>{"Pause"});

    Manager().Resume();
    EXPECT_FALSE(Room().IsPaused);
    Frames(1);
    EXPECT_EQ(fleetCalls->back(), "Update");

    Manager().ReqExitRoom2Main();
    // Leaving has just played the break effect itself, so the count restarts to show that this
    // Pause adds none.
    breaks = 0;
    Manager().Pause();
    EXPECT_EQ(breaks, 0);
    EXPECT_FALSE(Room().IsPaused);
}

TEST_F(GalaxyManagerTest, BackFromABattleWithTheSceneTornDownRebuildsItAndTakesTheViewOpenBranch) {
    EnterGalaxy5();
    Manager().Pause();
    // The scene goes while the room stays on and paused. This state is what makes the return
    // rebuild the scene instead of only resuming.
    GalaxySceneManager::Instance().DisposeBattle();
    Forget();
    fleetCalls->clear();

    Manager().BattleResultToGalaxy();
    EXPECT_FALSE(Room().IsPaused);
    EXPECT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::Galaxy);
    Frames();
    EXPECT_TRUE(Room().IsOn);
    // The room stayed on: its managers were not built again.
    EXPECT_EQ(std::count(fleetCalls->begin(), fleetCalls->end(), "EnterRoom"), 0);
    // The new scene needs the same two battle requests as a first visit. The gate table is still
    // held, so the logic server is asked for nothing.
    EXPECT_EQ(Sent(*battleRequests),
              (std::vector<int32_t>{Cmd<pb::C2SGetGalaxyRoomLineInfo>(), Cmd<pb::C2SAddToScreen>()}));
    EXPECT_TRUE(logicRequests->requests.empty());
}

TEST_F(GalaxyManagerTest, BackFromABattleOfASunWithTheSceneTornDownRebuildsTheSunsScene) {
    EnterSun40();
    Frames();
    ASSERT_TRUE(Room().IsOn);
    Manager().Pause();
    GalaxySceneManager::Instance().DisposeBattle();
    // The return rebuilds only when no scene is left, so the test first makes sure that it is
    // really gone.
    ASSERT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::None);

    Manager().BattleResultToStellarScene();
    EXPECT_FALSE(Room().IsPaused);
    EXPECT_FALSE(Room().LockRoom);
    EXPECT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::StellarWarfare)
        << "the sun's, not a galaxy's";
    Frames();
    EXPECT_TRUE(Room().IsOn);
}

TEST_F(GalaxyManagerTest, BackFromABattleWhileTheSceneIsShownOnlyResumes) {
    EnterGalaxy5();
    Manager().Pause();
    // The address of the shown render identifies the scene: the same pointer after the return
    // means that nothing was built again.
    BattleFieldRender* shown = GalaxySceneManager::Instance().GetBattleFieldRender();
    Forget();
    Manager().BattleResultToGalaxy();
    Frames();
    EXPECT_FALSE(Room().IsPaused);
    EXPECT_EQ(GalaxySceneManager::Instance().GetBattleFieldRender(), shown);
    EXPECT_TRUE(Sent(*battleRequests).empty());
    EXPECT_TRUE(Sent(*logicRequests).empty());
}

TEST_F(GalaxyManagerTest, BackFromABattleWithoutARoomLogsAndStartsAFreshEnter) {
    // There is no room to return to, so the call logs the error and falls back to the first step
    // of a normal enter, with its two requests.
    Manager().BattleResultToGalaxy();
    EXPECT_TRUE(AnyContains(log->Errors(), "切换异常，星系房间不存在!"));
    EXPECT_EQ(Sent(*logicRequests),
              (std::vector<int32_t>{Cmd<pb::C2SGetAllGalaxyInfo>(), Cmd<pb::C2SGetMarkGalaxy>()}));
}

TEST_F(GalaxyManagerTest, ATabletIsADiagonalOfSevenInchesOrMoreAndCountsOnlyInTheGalaxy) {
    struct Case {
        int32_t width;
        int32_t height;
        float dpi;
        bool tablet;
    };
    // Screen settings are shared by the whole process, so the dpi is kept here and put back at the
    // end.
    const float dpi = engine::Screen::dpi();
    // The diagonal of 1920 x 1200 is about 2264 pixels: at 320 dpi that is 7.08 inches, at 330 dpi
    // 6.86. 2100 pixels at 300 dpi are exactly 7 and still count. A dpi of 0 gives no size and
    // answers false.
    for (const Case& c : {Case{1920, 1200, 320.0f, true}, Case{1920, 1200, 330.0f, false}, Case{2100, 0, 300.0f, true},
                          Case{1920, 1200, 0.0f, false}}) {
        SCOPED_TRACE(c.dpi);
        engine::Screen::SetResolution(c.width, c.height, false);
        engine::Screen::SetDpi(c.dpi);
        EXPECT_EQ(Manager().CheckWidescreenDevice(), c.tablet);
    }
    engine::Screen::SetResolution(1920, 1200, false);
    engine::Screen::SetDpi(320.0f);
    // The screen is a tablet's by now, yet the answer stays false until a room is on, and it turns
    // false again once the room is left.
    EXPECT_FALSE(Manager().CheckDeviceLandscape());
    EnterGalaxy5();
    EXPECT_TRUE(Manager().CheckDeviceLandscape());
    Manager().ReqExitRoom2Main();
    EXPECT_FALSE(Manager().CheckDeviceLandscape());
    engine::Screen::SetDpi(dpi);
}

}  // namespace
}  // namespace game::testing
