// The guided tasks: where an errand starts (main screens, same galaxy, other galaxy), the
// mine and port searches' choices, and how the ship's move events end an errand (panel
// on completion, none on a joystick cancel; the port pop-up once).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyNewTask.h"
#include "galaxy/world/IGalaxyTaskCommands.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

// Records each command as text; routes are looked up in `jumps` (from*1000+to).
class FakeCommands final : public IGalaxyTaskCommands {
public:
    std::vector<int32_t> GalaxyFindPath(int32_t from, int32_t to) const override {
        const auto found = jumps.find(from * 1000 + to);
        return std::vector<int32_t>(found != jumps.end() ? found->second : 0, to);
    }
    void GotoSunById(int32_t sunId, int32_t galaxyId) override { Record("Sun", sunId, galaxyId); }
    void GotoMine(int32_t mineId, int32_t galaxyId) override { Record("Mine", mineId, galaxyId); }
    void GotoPort(int32_t portId, int32_t galaxyId) override { Record("Port", portId, galaxyId); }
    void GotoPlayerPort(int64_t srl) override { Record("PlayerPort", srl); }
    void GotoGensGalaxyPort(int64_t srl) override { Record("UnionPort", srl); }
    void GotoTargetGalaxy(int32_t galaxyId) override { Record("Galaxy", galaxyId); }

    void Jumps(int32_t from, int32_t to, std::size_t count) { jumps[from * 1000 + to] = count; }

    std::vector<std::string> calls;

private:
    template <class... Ids>
    void Record(const char* name, Ids... ids) {
        std::string text = name;
        ((text += " " + std::to_string(ids)), ...);
        calls.push_back(text);
    }
    std::map<int32_t, std::size_t> jumps;
};

class GalaxyNewTaskTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        Manager();  // awake first: it installs its own commands
        GalaxyTaskCommands::Install(&commands);
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.openGalaxyTaskPanel = [this](int64_t id) { luaCalls.push_back("Panel " + std::to_string(id)); };
        lua.openPortDetailPop = [this](int32_t id) { luaCalls.push_back("PortPop " + std::to_string(id)); };
    }
    void TearDown() override {
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.openGalaxyTaskPanel = nullptr;
        lua.openPortDetailPop = nullptr;
        GalaxyTaskCommands::Install(nullptr);
        GalaxyWorldTest::TearDown();
    }
    static void Post(GameEventID id) { GameEventCenter::Instance().Post(id); }

    FakeCommands commands;
    std::vector<std::string> luaCalls;
};

TEST_F(GalaxyNewTaskTest, AnErrandStartsWhereThePlayerIs) {
    const auto sun = GalaxyNewTask::Create(GalaxyTaskType::BattleSunFind);
    // From the main screens: enter the galaxy mode, then act in whatever galaxy comes.
    sun->DoTask(0, 0, 40);
    EXPECT_EQ(sun->taskState, GalaxyTaskState::Switch_Doing);
    EXPECT_EQ(logicRequests->All<pb::C2SGetAllGalaxyInfo>().size(), 1u);
    GameEventCenter::Instance().Post(GameEventID::SwitchGalaxyCompleted, int32_t{6});
    EXPECT_EQ(sun->taskState, GalaxyTaskState::FindPath_Doing);
    EXPECT_EQ(sun->curGalaxyId, 6);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"Sun 40 0"});

    Frames(9, 0.25f);  // past the enter guard
    EnterGalaxy5();
    commands.calls.clear();
    sun->DoTask(5, 0, 41);  // the same galaxy: at once
    EXPECT_EQ(commands.calls, std::vector<std::string>{"Sun 41 5"});

    commands.calls.clear();
    sun->DoTask(5, 8, 42);  // another galaxy: run there first, act on its arrival only
    EXPECT_EQ(commands.calls, std::vector<std::string>{"Galaxy 8"});
    GameEventCenter::Instance().Post(GameEventID::SwitchGalaxyCompleted, int32_t{6});
    EXPECT_EQ(sun->taskState, GalaxyTaskState::Switch_Doing);
    GameEventCenter::Instance().Post(GameEventID::RunFindPathCompleted);  // a gate on the way
    EXPECT_EQ(sun->taskState, GalaxyTaskState::Switch_Doing);
    GameEventCenter::Instance().Post(GameEventID::SwitchGalaxyCompleted, int32_t{8});
    EXPECT_EQ(commands.calls.back(), "Sun 42 8");
}

TEST_F(GalaxyNewTaskTest, TheShipsMoveEventsEndAnErrand) {
    EnterGalaxy5();
    const auto sun = GalaxyNewTask::Create(GalaxyTaskType::BattleSunFind);
    sun->DoTask(5, 5, 40);
    Post(GameEventID::RunFindPathCompleted);
    EXPECT_EQ(sun->taskState, GalaxyTaskState::Done);
    EXPECT_EQ(luaCalls, std::vector<std::string>{"Panel 40"});
    Post(GameEventID::RunFindPathCompleted);  // the handlers stay, but act only in FindPath_Doing
    EXPECT_EQ(luaCalls.size(), 1u);

    // The joystick posts the cancel just before the completion: no panel.
    luaCalls.clear();
    sun->DoTask(5, 5, 40);
    Post(GameEventID::RunFindPathCancel);
    Post(GameEventID::RunFindPathCompleted);
    EXPECT_EQ(sun->taskState, GalaxyTaskState::Done);
    EXPECT_TRUE(luaCalls.empty());

    // A second DoTask leaves one registration of each handler.
    sun->DoTask(5, 5, 43);
    Post(GameEventID::RunFindPathCompleted);
    EXPECT_EQ(luaCalls, std::vector<std::string>{"Panel 43"});
}

TEST_F(GalaxyNewTaskTest, PanelKindsOpenAtOnceAndPortFindsNever) {
    EnterGalaxy5();
    for (const GalaxyTaskType type : {GalaxyTaskType::OpenTeamPanel, GalaxyTaskType::GalaxySkill}) {
        luaCalls.clear();
        const auto task = GalaxyNewTask::Create(type);
        task->DoTask(5, 0, 7);
        EXPECT_EQ(task->taskState, GalaxyTaskState::Done);
        EXPECT_EQ(luaCalls, std::vector<std::string>{"Panel 7"});
        EXPECT_TRUE(commands.calls.empty());
    }
    luaCalls.clear();
    const auto player = GalaxyNewTask::Create(GalaxyTaskType::CorssPlayerPortFind);
    const auto gens = GalaxyNewTask::Create(GalaxyTaskType::CorssUnionPortFind);
    player->DoTask(5, 0, 900);
    gens->DoTask(5, 0, 901);
    Post(GameEventID::RunFindPathCompleted);
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"PlayerPort 900", "UnionPort 901"}));
    EXPECT_EQ(player->taskState, GalaxyTaskState::Done);
    EXPECT_EQ(gens->taskState, GalaxyTaskState::Done);
    EXPECT_TRUE(luaCalls.empty());
}

TEST_F(GalaxyNewTaskTest, TheMineSearchPrefersTheCurrentGalaxyThenTheFewestJumps) {
    // Mines 1 and 2 are base mines (type 1), 3 a worm mine (type 3). Galaxy rows in load
    // order: 5 {1, 2}, 6 {3}, 8 {2}, 12 {1}.
    Load<CSV::CSVGalaxyMineConfig>(
        "{ [1] = Row{ ID = 1, Type = 1 }, [2] = Row{ ID = 2, Type = 1 }, [3] = Row{ ID = 3, Type = 3 } }");
    Load<CSV::CSVGalaxyConfig>(
        "{ [5] = Row{ GalaxyID = 5, MineID = {1, 2} }, [6] = Row{ GalaxyID = 6, MineID = {3} },"
        "  [8] = Row{ GalaxyID = 8, MineID = {2} }, [12] = Row{ GalaxyID = 12, MineID = {1} } }");
    commands.Jumps(12, 5, 1);
    commands.Jumps(12, 8, 1);
    commands.Jumps(6, 5, 3);
    commands.Jumps(6, 8, 2);
    commands.Jumps(6, 12, 2);
    commands.Jumps(6, 6, 0);

    const struct {
        GalaxyTaskType type;
        int32_t from;
        const char* move;
    } cases[] = {
        {GalaxyTaskType::GalaxyMine, 12, "Mine 1 12"},      // its own galaxy, though 5 comes first
        {GalaxyTaskType::GalaxyMine, 6, "Mine 2 8"},        // 8 and 12 at 2 jumps: the earlier row
        {GalaxyTaskType::GalaxyMineBattle, 6, "Mine 3 6"},  // the worm mine of its own galaxy
        {GalaxyTaskType::GalaxyMineBattle, 8, "Mine 0 0"},  // no route to any worm mine
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        commands.calls.clear();
        const auto task = GalaxyNewTask::Create(c.type);
        task->curGalaxyId = c.from;
        task->Do();
        EXPECT_EQ(commands.calls, std::vector<std::string>{c.move});
        EXPECT_EQ(task->taskState, GalaxyTaskState::FindPath_Doing);
    }
}

TEST_F(GalaxyNewTaskTest, ThePortErrandTakesACampPortAndOpensItsPopUpOnce) {
    // Galaxy 5 and 8 belong to camp 2, 6 to camp 3.
    Load<CSV::CSVGalaxyConfig>(
        "{ [5] = Row{ GalaxyID = 5, MapID = 5, Type = 2 }, [6] = Row{ GalaxyID = 6, Type = 3 },"
        "  [8] = Row{ GalaxyID = 8, Type = 2 }, [12] = Row{ GalaxyID = 12, Type = 2 } }");
    Load<CSV::CSVGalaxyPortConfig>(
        "{ [101] = Row{ ID = 101, GalaxyID = 6 }, [102] = Row{ ID = 102, GalaxyID = 8 },"
        "  [103] = Row{ ID = 103, GalaxyID = 5 }, [104] = Row{ ID = 104, GalaxyID = 12 } }");
    GalaxyPlayerManager::Instance().GalaxyCampID = 2;
    commands.Jumps(6, 8, 2);
    commands.Jumps(6, 5, 1);
    commands.Jumps(6, 12, 1);
    EnterGalaxy5();

    auto created = GalaxyNewTask::Create(GalaxyTaskType::OpenPorDetailPopUp);
    auto& port = static_cast<OpenPorDetailPopUpTask&>(*created);
    port.DoTask(5, 0, 9);  // the camp's port of the current galaxy
    EXPECT_EQ(commands.calls, std::vector<std::string>{"Port 103 5"});
    Post(GameEventID::RunFindPathCompleted);
    EXPECT_EQ(luaCalls, (std::vector<std::string>{"PortPop 103", "Panel 9"}));
    port.Done();
    EXPECT_EQ(luaCalls.size(), 2u);

    commands.calls.clear();
    port.curGalaxyId = 6;  // no camp port in 6: the nearest, the earlier row on a tie
    port.Do();
    EXPECT_EQ(commands.calls, std::vector<std::string>{"Port 103 5"});

    // A walk that finds nothing moves nowhere and forgets the earlier port.
    commands.calls.clear();
    luaCalls.clear();
    port.curGalaxyId = 99;
    port.Do();
    EXPECT_TRUE(commands.calls.empty());
    EXPECT_EQ(port.tarProtId, 0);
    port.Done();
    EXPECT_EQ(luaCalls, std::vector<std::string>{"Panel 9"});
}

TEST_F(GalaxyNewTaskTest, WithoutCommandsAnErrandIsLoggedAndWaits) {
    GalaxyTaskCommands::Install(nullptr);
    EnterGalaxy5();
    const auto mine = GalaxyNewTask::Create(GalaxyTaskType::GalaxyMine);
    mine->DoTask(5, 0, 1);
    EXPECT_EQ(mine->taskState, GalaxyTaskState::FindPath_Doing);
    EXPECT_TRUE(AnyContains(log->Errors(), "no galaxy commands"));
}

}  // namespace
}  // namespace game::testing
