// The universe screens fixture's set-up and tear-down, compiled once for every test that
// derives from it.

#include "tests/ui_galaxy/UniverseScreensFixture.h"

#include "galaxy/world/GalaxyServers.h"

namespace game::testing {

UniverseScreensTest::UniverseScreensTest() = default;
UniverseScreensTest::~UniverseScreensTest() = default;

void UniverseScreensTest::SetUp() {
    StarPortScreensTest::SetUp();
    GalaxyServers::InstallLogicProxy(&logicProxy);
    GalaxyHudServices::InstallWorld(&hud);
    UniverseScreensServices::InstallWorld(&universe);
    ServerClock::Install(&serverClock);
    LocalClock::SetSource(&LocalNow);
}

void UniverseScreensTest::TearDown() {
    LocalClock::SetSource(nullptr);
    ServerClock::Install(nullptr);
    UniverseScreensServices::InstallWorld(nullptr);
    GalaxyHudServices::InstallWorld(nullptr);
    GalaxyServers::InstallLogicProxy(nullptr);
    StarPortScreensTest::TearDown();
}

}  // namespace game::testing
