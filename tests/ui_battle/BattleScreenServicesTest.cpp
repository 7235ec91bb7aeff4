/*
 * Checks the services the UI provides to the battle code: popup queries for the cameras and the
 * flight of monster drops. The fixture installs them after the base set-up and uninstalls them
 * before the base teardown.
 */
#include "battle/view/BattleViewServices.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/battle/UIPausePop.h"
#include "ui/framework/ItemDropPanel.h"

namespace uibattletest {
namespace {

class BattleScreenServicesTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        UI::BattleScreenServices::Install();
    }
    void TearDown() override {
        // Uninstall runs a second time after a test that has already called it, so it must bear
        // repeating.
        UI::BattleScreenServices::Uninstall();
        BattleScreenTest::TearDown();
    }
};

TEST_F(BattleScreenServicesTest, TheCamerasAskTheWindowManagerWhetherAPopupIsOpen) {
    game::ICameraScreens& screens = game::BattleViewServices::CameraScreens();
    EXPECT_FALSE(screens.AnyPopupExist());
    ASSERT_NE(Opened(Windows().OpenPop<UI::UIPausePop>(game::UIBatteManager::FightPath("airship/pausePop"), {})),
              nullptr);
    EXPECT_TRUE(screens.AnyPopupExist());
    EXPECT_FALSE(screens.GalaxyBuildingResourcePopupExist());
    Windows().DisposePop<UI::UIPausePop>();
    EXPECT_FALSE(screens.AnyPopupExist());
    UI::BattleScreenServices::Uninstall();
    // Only the addresses are compared; the accessor must stop returning the uninstalled object.
    EXPECT_NE(&game::BattleViewServices::CameraScreens(), &screens);
}

TEST_F(BattleScreenServicesTest, AMonsterDropFliesOnTheItemDropPanelAndNeedsABattleCamera) {
    UI::LootDropDisplay drops;
    engine::Vector2 screen;
    // No battle has been started, so there is no camera to convert the point with.
    EXPECT_FALSE(drops.WorldToScreenPoint(engine::Vector2(1.0f, 2.0f), screen));
    UI::ItemDropPanel& panel = UI::ItemDropPanel::Instance();
    panel.InitDropPanel();
    // The panel loads over several frames, and its m_rect is read only once that is done.
    ASSERT_TRUE(PumpUntil([&] { return panel.IsLoaded(); }));
    const int32_t before = panel.m_rect->childCount();
    drops.ShowMonsterDeathDropItem(10.0f, 20.0f, 1, 2);
    EXPECT_EQ(panel.m_rect->childCount(), before + 2);
}

}  // namespace
}  // namespace uibattletest
