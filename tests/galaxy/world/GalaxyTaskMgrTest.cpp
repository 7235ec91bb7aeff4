// The galaxy manager's task commands: the guided-task table and DoTask behind the enter
// guard, an unknown kind, SetTask and GotoFinishTask on the ring task, the current task id
// as the economy reads it, and the scripts' view of them and of the manager's other
// operations.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "config/tables/CSVStarEventConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRunMgr.h"
#include "galaxy/world/GalaxyTask.h"
#include "galaxy/world/GalaxyTaskMgr.h"
#include "platform/lua/Lua.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

// Exercises two separate task systems of the galaxy manager. DoTask picks an errand from a table
// by kind and runs it, while SetTask and GotoFinishTask work on the single ring task, whose row
// comes from the star event table. The same commands are reached in three ways: by direct calls,
// through the world interface the economy uses, and from Lua. Results are read from the errands'
// states, the ids passed to the team panel hook and the captured requests. Unless a test is about
// the enter guard, it enters galaxy 5 before it expects an errand or a run to proceed.
class GalaxyTaskMgrTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        // Task 7 is the trip to galaxy 5's port (type 2), task 8 a ring task elsewhere.
        Load<CSV::CSVStarEventConfig>(
            "{ [7] = Row{ ID = 7, Type = 2, GalaxyID = 5, Coordinate = {50, 60}, Param = '5' },"
            "  [8] = Row{ ID = 8, Type = 1, GalaxyID = 6, Coordinate = {50, 60} } }");
        // The hook records the id instead of opening a panel. It captures this fixture, so
        // TearDown clears it.
        Gameplay::CSCalLuaEventCenter::Instance().openGalaxyTaskPanel = [this](int64_t id) { panels.push_back(id); };
    }
    void TearDown() override {
        Gameplay::CSCalLuaEventCenter::Instance().openGalaxyTaskPanel = nullptr;
        // Some tests leave the ring task running, so it is stopped while the world it works on
        // still exists.
        Manager().Task.Stop();
        GalaxyWorldTest::TearDown();
    }
    // at() throws for a kind that is not in the table, so a wrong kind fails the test instead of
    // adding an empty entry.
    static GalaxyNewTask& Errand(GalaxyTaskType type) { return *Manager().galaxyTaskMgr.galaxyTaskMap.at(type); }
    int Finishes(int32_t taskId) const {
        int count = 0;
        for (const pb::C2SFinishEntrust& sent : battleRequests->All<pb::C2SFinishEntrust>()) {
            // The comparison adds 1 for a finish of this task and 0 for another.
            count += sent.entrustId() == taskId;
        }
        return count;
    }

    std::vector<int64_t> panels;
};

TEST_F(GalaxyTaskMgrTest, TheTableHoldsOneErrandOfItsClassPerKind) {
    struct Entry {
        GalaxyTaskType type;
        std::type_index errand;
    };
    const std::vector<Entry> table = {
        {GalaxyTaskType::BattleSunFind, typeid(BattleSunFindTask)},
        {GalaxyTaskType::OpenTeamPanel, typeid(OpenTeamPanelTask)},
        {GalaxyTaskType::GalaxyMine, typeid(GalaxyMineTask)},
        {GalaxyTaskType::GalaxySkill, typeid(GalaxySkillTask)},
        {GalaxyTaskType::CorssPlayerPortFind, typeid(CrossGalaxyFindTask)},
        {GalaxyTaskType::CorssUnionPortFind, typeid(CrossGalaxyFindTask)},
        {GalaxyTaskType::GalaxyMineBattle, typeid(GalaxyMineBattleTask)},
        {GalaxyTaskType::OpenPorDetailPopUp, typeid(OpenPorDetailPopUpTask)},
    };
    const auto& map = Manager().galaxyTaskMgr.galaxyTaskMap;
    // Equal sizes together with the lookups below prove that the table holds exactly these kinds
    // and no extra one.
    EXPECT_EQ(map.size(), table.size());
    for (const Entry& entry : table) {
        const int32_t kind = static_cast<int32_t>(entry.type);
        ASSERT_TRUE(map.contains(entry.type)) << kind;
        // Bound to a reference first, so that typeid reports the class of the object itself and
        // not the declared base.
        const GalaxyNewTask& errand = *map.at(entry.type);
        EXPECT_EQ(std::type_index(typeid(errand)), entry.errand) << kind;
        EXPECT_EQ(errand.taskType, entry.type) << kind;
    }
    // The two port finds are two errands: one's state does not move the other's.
    EXPECT_NE(&Errand(GalaxyTaskType::CorssPlayerPortFind), &Errand(GalaxyTaskType::CorssUnionPortFind));
}

TEST_F(GalaxyTaskMgrTest, DoTaskIsRefusedDuringTheEnterGuardAndReachesTheKindsErrandAfter) {
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    // Drops what the enter itself sent, so the empty list below speaks for DoTask alone.
    Forget();
    EXPECT_FALSE(Manager().DoTask(GalaxyTaskType::OpenTeamPanel, 7, 0));
    // A refusal has to leave the errand untouched, so that the same call can succeed later.
    EXPECT_EQ(Errand(GalaxyTaskType::OpenTeamPanel).taskState, GalaxyTaskState::None);
    EXPECT_TRUE(Sent(*logicRequests).empty());

    // The guard ends with the scene switch of the enter.
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    Manager().ResEnterRoom(EnterReply());
    Manager().ResGetAllDoors(doors);
    Frames();
    ASSERT_TRUE(Room().IsOn);
    EXPECT_TRUE(Manager().DoTask(GalaxyTaskType::OpenTeamPanel, 7, 0));
    // No frame has run since the call: opening the panel is finished within DoTask itself.
    EXPECT_EQ(Errand(GalaxyTaskType::OpenTeamPanel).taskState, GalaxyTaskState::Done);
    EXPECT_EQ(panels, std::vector<int64_t>{7});

    // The errand starts from the manager's galaxy; the object and the target keep their places.
    EXPECT_TRUE(Manager().DoTask(GalaxyTaskType::BattleSunFind, 40, 8));
    const GalaxyNewTask& sun = Errand(GalaxyTaskType::BattleSunFind);
    EXPECT_EQ(sun.curGalaxyId, 5);
    EXPECT_EQ(sun.tarGalaxyId, 8);
    EXPECT_EQ(sun.tarObjectId, 40);
    // The target galaxy 8 is not the current 5, so the errand has to travel first. It hands the
    // way to the run manager, whose target is therefore 8 as well.
    EXPECT_EQ(sun.taskState, GalaxyTaskState::Switch_Doing);
    EXPECT_EQ(Manager().RunMgr.TgtGalaxyId(), 8);
}

TEST_F(GalaxyTaskMgrTest, TheGuardAlsoEndsTwoSecondsAfterItWasSet) {
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    // Seven frames of 0.25 make 1.75 seconds, still inside the guard. The one after the refusal
    // makes exactly 2.0, which is enough to end it.
    Frames(7, 0.25f);
    EXPECT_FALSE(Manager().DoTask(GalaxyTaskType::GalaxySkill, 3, 0));
    Frames(1, 0.25f);
    // No galaxy scene is shown yet: the errand enters the galaxy mode and waits for it.
    EXPECT_TRUE(Manager().DoTask(GalaxyTaskType::GalaxySkill, 3, 0));
    EXPECT_EQ(Errand(GalaxyTaskType::GalaxySkill).taskState, GalaxyTaskState::Switch_Doing);
    EXPECT_TRUE(panels.empty());
}

TEST_F(GalaxyTaskMgrTest, AKindWithoutAnErrandIsLoggedAndStartsNothing) {
    EnterGalaxy5();
    Forget();
    // The numbers lie below, above and outside the table. A script passes plain numbers as kinds,
    // so such values can reach DoTask.
    for (const int32_t kind : {0, 9, -1}) {
        EXPECT_FALSE(Manager().DoTask(static_cast<GalaxyTaskType>(kind), 7, 0)) << kind;
        EXPECT_TRUE(AnyContains(log->Errors(), "no guided task of kind " + std::to_string(kind))) << kind;
    }
    // Goes over the whole table to show that an unknown kind does not fall through to some other
    // errand.
    for (const auto& [type, errand] : Manager().galaxyTaskMgr.galaxyTaskMap) {
        EXPECT_EQ(errand->taskState, GalaxyTaskState::None) << static_cast<int32_t>(type);
    }
    EXPECT_TRUE(panels.empty());
    EXPECT_TRUE(Sent(*logicRequests).empty());
    EXPECT_TRUE(Sent(*battleRequests).empty());
}

TEST_F(GalaxyTaskMgrTest, SetTaskPostsTheRefreshBeforeTheRingTaskTakesTheNewRow) {
    // -1 is the id before any task has been set.
    EXPECT_EQ(Manager().CurrTaskId(), -1);
    std::vector<int32_t> rowAtRefresh;
    // The row is read while the event is being sent, because afterwards it would already be the
    // new one; 0 marks that there was no row.
    engine::Delegate<void()> onRefresh([&rowAtRefresh] {
        const auto& conf = Manager().Task.Conf;
        rowAtRefresh.push_back(conf ? conf->iID : 0);
    });
    GameEventCenter::Instance().RegisterEvent(GameEventID::GalaxyTaskRefreshShow, onRefresh);
    Manager().SetTask(8);
    Manager().SetTask(7);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::GalaxyTaskRefreshShow, onRefresh);
    // Each refresh sees the id already set and the previous row still in place.
    EXPECT_EQ(rowAtRefresh, (std::vector<int32_t>{0, 8}));
    EXPECT_EQ(Manager().CurrTaskId(), 7);
    ASSERT_TRUE(Manager().Task.Conf);
    EXPECT_EQ(Manager().Task.Conf->iID, 7);
}

TEST_F(GalaxyTaskMgrTest, GotoFinishTaskStartsTheRingTaskOnlyWithARow) {
    EnterGalaxy5();
    // There is no row 99. The id is accepted, but without a row the go-to has nothing to start.
    Manager().SetTask(99);
    Manager().GotoFinishTask();
    EXPECT_FALSE(Manager().Task.IsAuto());
    Manager().SetTask(7);
    Manager().GotoFinishTask();
    EXPECT_TRUE(Manager().Task.IsAuto());
    // A go-to switches the ring task's own run off; a run to another galaxy leaves it.
    Manager().GotoTargetGalaxy(6);
    // The run to galaxy 6 leaves the ring task on, so the change after GotoSun can only come from
    // GotoSun.
    EXPECT_TRUE(Manager().Task.IsAuto());
    Manager().GotoSun(3);
    EXPECT_FALSE(Manager().Task.IsAuto());
}

TEST_F(GalaxyTaskMgrTest, TheCurrentTaskIdReachesTheEconomysPortTripFinish) {
    GalaxyManager& manager = Manager();  // awake first: it installs itself as the world
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    ASSERT_EQ(world, &manager);
    // No task is set yet, so reaching port 5 must not send a finish request.
    GalaxyPlayerManager::Instance().SendGalaxyPort(5);
    EXPECT_EQ(Sent(*battleRequests).size(), 0u);

    Manager().SetTask(7);
    EXPECT_EQ(world->CurrTaskId(), 7);
    ASSERT_TRUE(world->CurrTaskConf());
    EXPECT_EQ(world->CurrTaskConf()->iID, 7);
    // Row 7 is the trip to the port of galaxy 5, so this arrival fits the current task and sends
    // one finish carrying id 7.
    GalaxyPlayerManager::Instance().SendGalaxyPort(5);
    EXPECT_EQ(Finishes(7), 1);

    // Written without a row, the id alone finishes nothing.
    Manager().SetCurrTaskId(-1);
    GalaxyPlayerManager::Instance().SendGalaxyPort(5);
    // The requests were not cleared in between, so 1 is still the finish from before and the
    // second arrival added none.
    EXPECT_EQ(Finishes(7), 1);
}

TEST_F(GalaxyTaskMgrTest, ScriptsReachTheTaskCommandsAndTheTable) {
    EnterGalaxy5();
    lua::State lua;
    // The bindings are applied before the manager is handed over, so that the script can use its
    // members.
    lua::Bindings::ApplyAll(lua);
    lua.SetGlobal("manager", &Manager());
    // The current id is changed in two ways, by SetTask and by plain assignment. Kind 2 is the
    // team panel errand and 9 has none. Results go into globals, as a local such as team cannot be
    // read back from C++.
    lua.DoString(
        "before = manager.CurrTaskId "
        "manager:SetTask(8) "
        "afterSet = manager.CurrTaskId "
        "manager.CurrTaskId = 7 "
        "started = manager:DoTask(2, 12, 0) "
        "unknown = manager:DoTask(9, 12, 0) "
        "local team = manager.galaxyTaskMgr.galaxyTaskMap[2] "
        "teamType, teamState = team.taskType, team.taskState "
        "paths = manager:GetTotalGensPortTransPath()[2][4] "
        "manager:Pause() "
        "paused = manager.Room.IsPaused",
        "chunk");
    EXPECT_EQ(lua.GetGlobal<int>("before"), -1);
    EXPECT_EQ(lua.GetGlobal<int>("afterSet"), 8);
    // The script's assignment comes after its SetTask(8), so the manager ends with 7.
    EXPECT_EQ(Manager().CurrTaskId(), 7);
    EXPECT_TRUE(lua.GetGlobal<bool>("started"));
    EXPECT_FALSE(lua.GetGlobal<bool>("unknown"));
    EXPECT_EQ(lua.GetGlobal<int>("teamType"), 2);
    EXPECT_EQ(lua.GetGlobal<int>("teamState"), static_cast<int>(GalaxyTaskState::Done));
    // A single entry: the errand of kind 2 opened the panel for object 12, and the unknown kind
    // opened nothing.
    EXPECT_EQ(panels, std::vector<int64_t>{12});
    EXPECT_EQ(lua.GetGlobal<int>("paths"), 4);
    EXPECT_TRUE(lua.GetGlobal<bool>("paused"));
}

}  // namespace
}  // namespace game::testing
