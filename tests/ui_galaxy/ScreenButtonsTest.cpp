// The galaxy information pop's buttons pressed as a player presses them, through the
// engine's pointer input on the children the template names: tabs, risk, a row, go-to,
// close, universe, game-master transfer, the badges and the mark.

#include <string>
#include <vector>

#include "galaxy/world/GalaxyRoom.h"
#include "tests/ui_galaxy/ScreenButtonsFixture.h"
#include "tests/ui_galaxy/ScreenPress.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"

namespace game::testing {
namespace {

using UI::UIGalaxyBuildingResourceView;

TEST_F(ScreenButtonsTest, TheInformationPopsButtonsInsideAGalaxy) {
    GalaxyRoom room;
    UIGalaxyBuildingResourceView* pop = OpenPop(&room);
    ASSERT_NE(pop, nullptr);
    engine::Transform* root = pop->transform();

    Press(root, "bg3/btn_galaxy");
    EXPECT_EQ(pop->m_selectType, 1);
    EXPECT_TRUE(ShownAt(root, "galaxyList"));
    EXPECT_FALSE(ShownAt(root, "galaxyResList"));
    Press(root, "bg3/btn_battle");
    EXPECT_EQ(pop->m_selectType, 2);
    Press(root, "btn_risk");
    EXPECT_TRUE(ShownAt(root, "riskItem"));
    Press(root, "riskItem/btn_close");
    EXPECT_FALSE(ShownAt(root, "riskItem"));
    HoldNode(root->Find("tipGroup/img_safe_state"), [&] { EXPECT_TRUE(ShownAt(root, "tipGroup/img_hp")); });
    EXPECT_FALSE(ShownAt(root, "tipGroup/img_hp"));
    Press(root, "BtnGroup/BtnGMQuickTrans");
    EXPECT_EQ(Toasts(), "此GM功能在星系内不能使用");
    EXPECT_TRUE(PopOpen());

    // The gate's row, on the galaxy tab, selects the gate; go-to runs there and closes.
    Press(root, "bg3/btn_galaxy");
    ASSERT_EQ(pop->galaxyItems.size(), 1u);
    PressNode(pop->galaxyItems[0]->transform());
    EXPECT_EQ(pop->m_itemType, GalaxyItemType::Protal);
    EXPECT_EQ(TextAt(root, "LeftTipGroup/txt_coord"), "X 0 Y 0");
    Press(root, "btn_goTo");
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"GotoPortal(1000)"}));
    EXPECT_FALSE(PopOpen());

    pop = OpenPop(&room);
    ASSERT_NE(pop, nullptr);
    Press(pop->transform(), "BtnGroup/BtnUniversal");
    EXPECT_EQ(hud.asked, (std::vector<std::string>{"ReqExitRoom2Universal"}));
    EXPECT_FALSE(PopOpen());
}

TEST_F(ScreenButtonsTest, TheInformationPopsButtonsFromTheUniverseMap) {
    UIGalaxyBuildingResourceView* pop = OpenPop(nullptr);
    ASSERT_NE(pop, nullptr);
    Press(pop->transform(), "img_galaxy_name/txt_name/TogMark");
    EXPECT_EQ(logicSent->Only<pb::C2SGalaxyMark>().markGalaxyId(), (std::vector<std::int32_t>{5}));
    Press(pop->transform(), "btn_close");
    EXPECT_FALSE(PopOpen());
    EXPECT_TRUE(universe.Take().empty());

    pop = OpenPop(nullptr);
    ASSERT_NE(pop, nullptr);
    Press(pop->transform(), "BtnGroup/BtnGMQuickTrans");
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"ReqEnterRoom(5, 0, 0, 0, false)"}));
    EXPECT_FALSE(PopOpen());
}

}  // namespace
}  // namespace game::testing
