// The galaxy handlers fixture's set-up and tear-down, compiled once for both of its tests.

#include "tests/galaxy/world/GalaxyHandlersFixture.h"

#include "config/tables/CSVGalaxyMineConfig.h"

namespace game::testing {

void GalaxyHandlersTest::SetUp() {
    GalaxyWorldTest::SetUp();
    Load<CSV::CSVGalaxyMineConfig>("{ [40] = Row{ ID = 40, Type = 4 }, [41] = Row{ ID = 41, Type = 1 } }");
    handlers.InstallRoad(&road);
    BusyMask::Install(&busy);
}

void GalaxyHandlersTest::TearDown() {
    BusyMask::Install(nullptr);
    GalaxyWorldTest::TearDown();
}

}  // namespace game::testing
