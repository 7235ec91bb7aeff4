// The delayed exit: a battle-server disconnect while in the galaxy and while the room is
// kept, a missing keep time, and leaving without a room.
#include <gtest/gtest.h>

#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/world/GalaxyExitProcedure.h"
#include "galaxy/world/GalaxyRoom.h"
#include "platform/engine/Engine.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

// Runs the delayed exit through its own procedure calls, battle-server disconnect events and
// quarter-second engine frames. The outcome is read from the recorded battle requests, the room
// the procedure still holds and the count of cancelled follows. SetUp hooks two Lua callbacks into
// luaCalls before Init, and TearDown clears them because they capture the fixture while the Lua
// event centre outlives it.
class GalaxyExitProcedureTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.receiveResetOreNotice = [this](bool refresh) {
            luaCalls.push_back(refresh ? "ResetOre(true)" : "ResetOre(false)");
        };
        lua.openMainLevelUI = [this](int32_t id) { luaCalls.push_back("OpenMainLevel(" + std::to_string(id) + ")"); };
        exit.Init();
    }
    void TearDown() override {
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.receiveResetOreNotice = nullptr;
        lua.openMainLevelUI = nullptr;
        GalaxyWorldTest::TearDown();
    }
    static void Disconnect() { GameEventCenter::Instance().Post(GameEventID::DisconnectBattleServer); }
    // Frames of a quarter second, each ticking the procedure as its owner does.
    void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Frame(0.25f);
            exit.Update();
        }
    }

    GalaxyExitProcedure exit;
    std::vector<std::string> luaCalls;
};

TEST_F(GalaxyExitProcedureTest, ADisconnectInTheGalaxyForgetsTheRoomButNotAKeptRoomsCountdown) {
    exit.MainToGalaxyProcedure();
    exit.MainToGalaxyProcedure();  // one registration only
    exit.SetGalaxyRoom(BattleRoom());
    Disconnect();
    EXPECT_FALSE(exit.galaxyRoom().has_value());

    // The first disconnect dropped the room, so it is set again. This time GalaxyToMainProcedure
    // starts the countdown before the disconnect, and the room has to survive it.
    exit.SetGalaxyRoom(BattleRoom());
    exit.GalaxyToMainProcedure();
    Disconnect();
    EXPECT_TRUE(exit.galaxyRoom().has_value());
    EXPECT_TRUE(exit.Counting());
    // 41 frames of 0.25 s make 10.25 s, one frame past the 10 s keep time, so the exit goes out
    // once and the room is forgotten.
    Tick(41);
    EXPECT_EQ(battleRequests->All<pb::C2SExitGalaxyRoom>().size(), 1u);
    EXPECT_FALSE(exit.galaxyRoom().has_value());
}

TEST_F(GalaxyExitProcedureTest, WithoutAKeepTimeOrARoomTheScreensGoAndTheExitLeavesOnTheFirstFrame) {
    LoadGlobals("{ Row{ ID = 1, Type = 1, Key = 'InitialGalaxyID', Value = '3' } }");
    // Init reads the table again. The new rows hold no keep time, so fightServerTime falls to 0.
    exit.Init();
    EXPECT_EQ(exit.fightServerTime, 0.0f);
    exit.GalaxyToMainProcedure();
    EXPECT_EQ(luaCalls, (std::vector<std::string>{"ResetOre(false)", "OpenMainLevel(0)"}));
    EXPECT_FALSE(exit.InGalaxyScene);
    // Even with no time to wait, the call itself sends nothing; the exit request belongs to the
    // first Update.
    EXPECT_TRUE(Sent(*battleRequests).empty());
    Tick(1);
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SExitGalaxyRoom>()});
    EXPECT_EQ(followCancels, 1);
    EXPECT_FALSE(exit.Counting());
}

}  // namespace
}  // namespace game::testing
