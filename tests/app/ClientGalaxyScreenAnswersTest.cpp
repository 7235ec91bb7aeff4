// What the lower layers ask the galaxy world, answered by the client's own wiring (see
// ClientGalaxyAnswersTest.cpp). These: what the galaxy screens see, the universe map's
// panel and the scene buff the information pop reads.
#include <gtest/gtest.h>

#include <memory>

#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "core/assets/AssetsManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "tests/app/ClientGalaxyAnswersFixture.h"
#include "tests/app/HeldPanelAssets.h"
#include "ui/galaxy/UniverseScreensServices.h"

namespace game::testing {
namespace {

// Checks two answers the galaxy screens get from the world: when the universe map takes over from
// the room, and which scene buff is in force. The first test holds back the panel's asset, so it
// can look at the camera both before and after the panel opens. The second sets a buff on the
// manager and reads it back through the screens' own service. Both enter galaxy 5 by the fixture's
// road.
TEST_F(ClientGalaxyAnswersTest, TheUniverseMapTakesTheRoomsPlaceOnlyOnceItsPanelIsOpen) {
    Load<CSV::CSVMapConfig>(
        "{ [5] = Row{ MapID = 5, FieldRange = '-10#-10;10#10', HardCapRange = '-20#-20;20#20', "
        "CameraMotionTime = 500, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3 },"
        "  [10000] = Row{ MapID = 10000, FieldRange = '-100#-100;100#100', HardCapRange = '-200#-200;200#200', "
        "CameraMotionTime = 500, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3 } }");
    EnterGalaxy5();
    auto owned = std::make_unique<HeldPanelAssets>();
    // The loader's ownership moves to the assets manager on the next line, so this raw pointer is
    // the test's way to reach the held requests.
    HeldPanelAssets* assets = owned.get();
    AssetsManager::Instance().SetLoader(std::move(owned));
    Manager().ReqExitRoom2Universal();
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Frame(0.02f);
    // The scene type has already changed here although the panel is still loading; only the camera
    // waits.
    ASSERT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::Universe);
    ASSERT_EQ(assets->held.size(), 1u) << "the universe panel is being opened";
    EXPECT_NE(Eye().x, 30.0f) << "the room's galaxy is not looked at before the panel is open";
    // Even an empty asset completes the held request, which is enough to let the opening go on.
    assets->held.front().TrySetResult(engine::Ref<engine::Object>());
    for (int frame = 0; frame < 2; ++frame) engine::Engine::Frame(0.02f);
    // The camera now stands at galaxy 5's Coordinate, {30, 40} in the fixture's rows.
    EXPECT_FLOAT_EQ(Eye().x, 30.0f);
    EXPECT_FLOAT_EQ(Eye().y, 40.0f);
}

TEST_F(ClientGalaxyAnswersTest, TheInformationPopReadsTheSceneBuffInForce) {
    Load<CSV::CSVGalaxyBuffConfig>("{ [3] = Row{ ID = 3, ShowTips = 1, Des = 77, BuffType = 2 } }");
    EnterGalaxy5();
    Manager().SetGalaxyBuff(3);
    ASSERT_NE(Manager().GalaxyBuffConfig(), nullptr);
    const CSV::CSVGalaxyBuffConfig::Ptr shown = UniverseScreensServices::World().GalaxyBuffConfig();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->iID, 3);
}

}  // namespace
}  // namespace game::testing
