// The universe panel's buttons pressed as a player presses them, through the engine's
// pointer input on the children the template names: the selector, the galaxy event, the
// resources and the function row.

#include <string>
#include <vector>

#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/ui_galaxy/ScreenButtonsFixture.h"
#include "tests/ui_galaxy/ScreenPress.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/UIUniverseView.h"

namespace game::testing {
namespace {

using UI::UIUniverseView;

TEST_F(ScreenButtonsTest, TheUniversePanelsSelectorAndButtons) {
    UIScreenTable::Open(UIUniverseView::kTemplateName);
    Frames(60, 0.02f);  // past the first second of game time, the way back's guard
    UIUniverseView* panel = UIBatteManager::Instance().GetPanel<UIUniverseView>();
    ASSERT_NE(panel, nullptr);
    engine::Transform* root = panel->transform();

    Press(root, "panel/top2/Dropdown");
    auto* dropdown = root->Find("panel/top2/Dropdown")->GetComponent<engine::Dropdown>();
    ASSERT_NE(dropdown->list(), nullptr);
    const std::vector<engine::Toggle*> items = dropdown->list()->GetComponentsInChildren<engine::Toggle>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(TextAt(items[0]->transform(), "Item Label"), "<color=#030A11>第一宇宙</color>")
        << "the entry as the panel colours it";
    PressNode(items[0]->transform());
    EXPECT_EQ(dropdown->list(), nullptr);
    EXPECT_EQ(panel->choiceUniverse, 0);
    EXPECT_EQ(TextAt(root, "panel/top2/Dropdown/Label"), "<color=#E2EFF3>第一宇宙</color>");

    Press(root, "panel/btn_resource");
    EXPECT_EQ(heard, (std::vector<std::string>{"receiveUniverseResource(0)"}));
    hud.taskId = 4;
    Press(root, "panel/btn_galaxyEventItem");
    EXPECT_EQ(hud.asked, (std::vector<std::string>{"SendTaskBattle"}));

    // The function row is set up by the panel; its fourth button takes the player back.
    Press(root, "panel/funcRow/btnGroup/btn_2");
    EXPECT_TRUE(universe.Take().empty());
    Press(root, "panel/funcRow/btnGroup/btn_3");
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"ReqEnterRoomFromUniversal"}));
    auto* highlighted = root->Find("panel/funcRow/btnGroup/btn_0/txt_btn")->GetComponent<engine::Text>();
    EXPECT_EQ(highlighted->color(), engine::Color(UI::UIGalaxyFuncButtonsItem::HI_LIGHT)) << "the row's function";
}

}  // namespace
}  // namespace game::testing
