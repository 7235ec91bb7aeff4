/*
 * Builds the tutorial battle panel from a textual description of its node tree, wiring the panel's
 * fields to nodes by name. SetUp loads the globals and mecha rows first and then keeps the panel
 * component of the root; Item and Count read the panel's widgets back for the tests.
 */
#include "tests/ui_battle/BattleGuidePanelFixture.h"

#include "config/tables/CSVMechaConfig.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/BattleGuidePanel.h"

namespace uibattletest {

BattleGuidePanelTest::BattleGuidePanelTest() = default;
BattleGuidePanelTest::~BattleGuidePanelTest() = default;

void BattleGuidePanelTest::SetUp() {
    BattleScreenTest::SetUp();
    // The countdown length of 10 is the first number the tests read from an item.
    LoadGlobals("{ {'TutorialMechaCD', '10', 1}, {'BattleSpeedScale', '0;1;2', 3} }");
    Load<game::CSV::CSVMechaConfig>(
        "{ [11] = Row{ ID = 11, FillingTime = 4000 }, [12] = Row{ ID = 12, FillingTime = 5000 } }");
    engine::Transform* root = BuildPartTree(
        "panel", {"buttons", "!item:GuideSubShipItem", "item/go_mask", "item/text_TimeDown:Text",
                  "item/ps_CanEnable:ParticleSystem", "item/btn_ItemBtn:Button,Image", "skip:Button,Image",
                  "select:ParticleSystem",
                  ":BattleGuidePanel={\"trans_SubShipParent\": {\"object\": \"buttons\"}, "
                  "\"com_GuideSubShipItem\": {\"object\": \"item\"}, \"btn_SkipBtn\": {\"object\": \"skip\"}, "
                  "\"ps_MechaSelectPS\": {\"object\": \"select\"}}"});
    panel = root->GetComponent<UI::BattleGuidePanel>();
}

void BattleGuidePanelTest::TearDown() {
    // The panel closes while the battle manager and event centre are still set up, since the base
    // teardown clears both.
    panel->Close();
    BattleScreenTest::TearDown();
}

// Needs an item already made for this mecha, because the result of Find is used unchecked.
UI::GuideSubShipItem* BattleGuidePanelTest::Item(int32_t mechaId) const { return panel->Items().Find(mechaId)->get(); }

std::string BattleGuidePanelTest::Count(UI::GuideSubShipItem* item) {
    return item->transform()->Find("text_TimeDown")->GetComponent<engine::Text>()->text();
}

}  // namespace uibattletest
