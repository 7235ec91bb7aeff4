// The galaxy world's openers of the galaxy screens: the star-port shop opened from Lua
// through the galaxy manager, and the universe map's information pop that the universe
// panel installs.

#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/UniverseMapNodes.h"
#include "tests/ui_galaxy/UniverseScreensFixture.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIHierarchy.h"
#include "ui/framework/UIRoot.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyShopPop.h"

namespace game::testing {
namespace {

class GalaxyScreensWiringTest : public UniverseScreensTest {};

TEST_F(GalaxyScreensWiringTest, TheManagerOpensTheShopOfThePort) {
    CreateUIHierarchy();
    GalaxyManager::Instance().OpenGalaxyShopPop(3);
    Frames(2, 0.02f);
    UI::UIGalaxyShopPop* shop = UIBatteManager::Instance().GetPop<UI::UIGalaxyShopPop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_openPortID, 3);
}

}  // namespace
}  // namespace game::testing
