// The client's galaxy wiring: a battle start reaches the galaxy mode through the client's
// battle hooks, and a room gets the galaxy objects' fleet managers.
#include <gtest/gtest.h>

#include "app/LayerSeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/LogicBattleHandlers.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewServices.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "network/BattleServerStub.h"
#include "network/LogicServerStub.h"
#include "tests/core/EngineFixture.h"
#include "ui/battle/UIFightFastResult.h"
#include "ui/battle/UIJoystickPanel.h"
#include "ui/framework/UIScreenBase.h"

namespace {

// Runs the client's installed seams against the real galaxy manager, with server messages handed
// straight to the registered handlers. SetUp installs the seams and counts the events that break
// the portal move effect; TearDown removes the counter and then clears the hooks. The tests enter
// a room with a default reply, send a battle start, and check that the room is paused and the
// galaxy scene left. The last test needs no manager: it builds a room of its own to see which
// fleet managers it is given.
class ClientGalaxySeamsTest : public game::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::InstallLayerSeams();
        // Kept as a member because TearDown has to unregister the same delegate; it captures this,
        // so it must be gone before the fixture is.
        breakCount = engine::Delegate<void()>([this] { ++breaks; });
        game::GameEventCenter::Instance().RegisterEvent(game::GameEventID::BreakPlayPortalMoveEffect, breakCount);
    }
    void TearDown() override {
        game::GameEventCenter::Instance().UnRegisterEvent(game::GameEventID::BreakPlayPortalMoveEffect, breakCount);
        game::AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
        game::LogicServerStub::InstallBattleHandlers(nullptr);
        game::LogicServerStub::InstallGalaxyHandlers(nullptr);
        game::BattleServerStub::InstallGalaxyHandlers(nullptr);
        game::BattleViewServices::InstallGalaxyScenes(nullptr);
        game::GalaxySceneManager::InstallScreens(nullptr);
        game::BattleFieldRender::InstallGalaxySceneCtrls(nullptr);
        game::InstallGalaxyBgm({});
        // The makers are static, so rooms built by later tests would otherwise still use the
        // client's.
        game::GalaxyRoom::InstallFleetMakers({}, {});
        UI::UIFightFastResult::SetBattleResultToGalaxy({});
        UI::UIJoystickPanel::SetRestrainCheck({});
        game::UIBattleBase::SetDeviceLandscapeCheck({});
        EngineTest::TearDown();
    }

    engine::Delegate<void()> breakCount;
    int breaks = 0;
};

TEST_F(ClientGalaxySeamsTest, AnArenaStartPausesTheGalaxyRoomThroughTheClientsHooks) {
    game::GalaxyManager& galaxy = game::GalaxyManager::Instance();
    // A reply with no fields set is enough to create the room; entering the scene is what turns it
    // on.
    galaxy.ResEnterRoom(game::pb::S2CEnterGalaxyRoom{});
    galaxy.OnEnterGalaxyScene();
    ASSERT_NE(galaxy.Room(), nullptr);
    ASSERT_TRUE(galaxy.Room()->IsOn);

    // The message goes in through the stub's handlers and not to the galaxy manager directly, so
    // the pause proves that the hooks are joined.
    game::LogicServerStub::BattleHandlers()->StartArena(game::pb::S2CJJCFight{});
    EXPECT_TRUE(galaxy.Room()->IsPaused);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(game::GalaxySceneManager::Instance().SceneType(), game::EGalaxySceneType::None);
}

// The chapter id 0 starts no battle, yet the galaxy side has already reacted by then: the room is
// paused, the portal effect broken once and the scene type None. The room also keeps the entrust
// message.
TEST_F(ClientGalaxySeamsTest, AnEntrustWithoutAChapterLeavesTheGalaxyPausedAndItsSceneLeftWithNoBattle) {
    // Checked before use, since the test calls through the battle server's handler pointer further
    // down.
    ASSERT_NE(game::LogicServerStub::GalaxyHandlers(), nullptr);
    ASSERT_NE(game::BattleServerStub::GalaxyHandlers(), nullptr);
    game::GalaxyManager& galaxy = game::GalaxyManager::Instance();
    galaxy.ResEnterRoom(game::pb::S2CEnterGalaxyRoom{});
    galaxy.OnEnterGalaxyScene();
    ASSERT_TRUE(galaxy.Room()->IsOn);

    game::pb::S2CChallengeEntrustChapter entrust;
    entrust.SetChapaterId(0);
    game::BattleServerStub::GalaxyHandlers()->OnS2CChallengeEntrustChapter(entrust);
    EXPECT_TRUE(galaxy.Room()->IsPaused);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(game::GalaxySceneManager::Instance().SceneType(), game::EGalaxySceneType::None);
    EXPECT_NE(galaxy.Room()->s2CChallengeEntrustChapter(), nullptr);
    EXPECT_FALSE(game::AirShipBattleMgr::Instance().GetIsBattleInit());
}

TEST_F(ClientGalaxySeamsTest, ARoomDrivesTheGalaxyObjectsFleetManagers) {
    // The seams must be installed before this, because the fleet makers they provide are what fill
    // Fleets and Npcs.
    game::GalaxyRoom room;
    room.Init();
    ASSERT_NE(room.Fleets, nullptr);
    ASSERT_NE(room.Npcs, nullptr);
    EXPECT_NE(room.Fleets->FleetManager(), nullptr);
    EXPECT_NE(room.Npcs->NpcManager(), nullptr);
    // No own fleet before the room's record names one.
    EXPECT_EQ(room.Fighter(), nullptr);
}

}  // namespace
