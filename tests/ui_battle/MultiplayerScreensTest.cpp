// The multiplayer battle's instruction pop-up and result screen: the daily rewards, the
// way out (through the tutorial panel in a tutorial battle), and the result rows with the
// signed-in player first.

#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/MultiplayerScreensFixture.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/UIAirShipView.h"
#include "ui/battle/UIMultiBattleResult.h"
#include "ui/battle/UIMultipInstruction.h"

namespace uibattletest {
namespace {

// Both rows measure against the sum of the two players and not against the higher of them: 300 +
// 100 gives the hurt maximum of 400, and 123456 + 99999 gives the damage maximum of 223455. The
// second row is checked for damage to show that the maximum is shared.
TEST_F(MultiplayerScreensTest, TheResultPutsTheSignedInPlayerFirstWithTheTotalsAndNeverShowsTheDeadMarker) {
    Start(true);
    UI::UIMultiBattleResult* screen = Result(1);
    engine::Transform* root = screen->transform();
    EXPECT_TRUE(root->Find("info/win")->gameObject()->activeSelf());
    EXPECT_FALSE(root->Find("info/lose")->gameObject()->activeSelf());
    EXPECT_EQ(root->Find("info/win/Scroll View/Viewport/awardParent")->childCount(), 3)
        << "the template and two rewards";

    EXPECT_EQ(Text(root, "info/playerInfo/player1/playerName"), "me");
    EXPECT_EQ(Text(root, "info/playerInfo/player1/damageSlider/totalDamage"), "12万");
    EXPECT_EQ(Text(root, "info/playerInfo/player1/hurtSlider/totalHurt"), "300");
    EXPECT_EQ(Text(root, "info/playerInfo/player1/fightValue"), "5000");
    auto* hurt = root->Find("info/playerInfo/player1/hurtSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(hurt->maxValue(), 400.0f);
    EXPECT_FLOAT_EQ(hurt->value(), 300.0f);
    auto* damage = root->Find("info/playerInfo/player2/damageSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(damage->maxValue(), 223455.0f);
    EXPECT_EQ(Text(root, "info/playerInfo/player2/damageSlider/totalDamage"), "99999");
    // The template does not mark txt_state inactive, so the hidden marker is the screen's doing
    // and not the tree's.
    EXPECT_FALSE(root->Find("info/playerInfo/player1/txt_state")->gameObject()->activeSelf());

    // Closing reports the win through the callback exactly once and drops the rows, so asking for
    // a row afterwards gives null.
    screen->CloseResult();
    EXPECT_EQ(opened, (std::vector<bool>{true}));
    EXPECT_EQ(screen->Row(0), nullptr);
}

// A script hands the logic server's reply as the table its "pb" module decodes; a table
// that is no such reply is logged with its place and the screen shows a loss.
TEST_F(MultiplayerScreensTest, AScriptOpensTheResultOnItsDecodedReply) {
    Start(false);
    lua::State& state = *game::LuaScriptManager::Instance().Luaenv();
    state.DoString(
        "UIScreenTable.Open('multiplayerBattle/UIMultiBattleResult', "
        "{ { chapterId = 40, result = 1, items = { { itemId = 11, itemNum = 2 } } } })",
        "open");
    UI::UIMultiBattleResult* screen = nullptr;
    // The panel need not be there right after the script's call, so the test steps one frame at a
    // time, up to 60, and stops at the first frame that has it. The assertion after the loop ends
    // the test if it never came.
    for (int frame = 0; frame < 60 && screen == nullptr; ++frame) {
        Frames(1);
        screen = Windows().GetPanel<UI::UIMultiBattleResult>();
    }
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->transform()->Find("info/win")->gameObject()->activeSelf());
    EXPECT_FALSE(screen->transform()->Find("info/lose")->gameObject()->activeSelf());

    // The log is emptied first so that the two counts below come from this second call alone. The
    // text 'won' stands where the reply has a number, which makes the table unreadable as a reply.
    ClearLog();
    state.DoString("UIScreenTable.Open('multiplayerBattle/UIMultiBattleResult', { { result = 'won' } })", "bad");
    EXPECT_EQ(Logged("UIScreenTable.Open(multiplayerBattle/UIMultiBattleResult): parameter 1 is not read"), 1);
    EXPECT_EQ(Logged("shown as a loss"), 1);
}

TEST_F(MultiplayerScreensTest, ALossWithOnePlayerShowsNoRewardsAndLeavesTheSecondRowHidden) {
    Start(false);
    // The reply still lists two items, so the single child expected under awardParent, the
    // inactive template, shows that a loss leaves them out.
    UI::UIMultiBattleResult* screen = Result(0);
    engine::Transform* root = screen->transform();
    EXPECT_FALSE(root->Find("info/win")->gameObject()->activeSelf());
    EXPECT_TRUE(root->Find("info/lose")->gameObject()->activeSelf());
    EXPECT_EQ(root->Find("info/win/Scroll View/Viewport/awardParent")->childCount(), 1);
    EXPECT_TRUE(root->Find("info/playerInfo/player1")->gameObject()->activeSelf());
    EXPECT_FALSE(root->Find("info/playerInfo/player2")->gameObject()->activeSelf());
    screen->CloseResult();
    // The callback receives false here: the entry tells the outcome, and an empty list would mean
    // that it was not called.
    EXPECT_EQ(opened, (std::vector<bool>{false}));
}

// The reward copies carry no references of their own: each finds its count label by name.
// The template's close button closes the result.
TEST_F(MultiplayerScreensTest, RewardCopiesFindTheirWidgetsByNameAndTheCloseButtonEndsTheResult) {
    Start(true);
    UI::UIMultiBattleResult* screen = Result(1);
    engine::Transform* rewards = screen->transform()->Find("info/win/Scroll View/Viewport/awardParent");
    ASSERT_EQ(rewards->childCount(), 3);
    // Child 0 is the template, so the copies start at 1. The label "1" is the item count that
    // Result() puts in the reply.
    EXPECT_EQ(Text(rewards->GetChild(1), "num"), "1");
    EXPECT_EQ(Text(rewards->GetChild(2), "num"), "1");
    // Goes through the button's own listener instead of calling CloseResult, so it also proves
    // that the button is wired up.
    screen->transform()->Find("info/btn_close")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(opened, (std::vector<bool>{true}));
}

TEST_F(MultipInstructionTest, ThePopShowsTheDailyRewardsAndContinueLeavesTheBattleRunning) {
    Start(true);
    UI::UIMultipInstruction* pop = Pop();
    engine::Transform* layout = pop->transform()->Find("layout");
    // Two children and not three, since the cell template lies outside the layout. The second one
    // is item 12, from the second entry of the level row's DailyRewardShow2.
    ASSERT_EQ(layout->childCount(), 2);
    EXPECT_EQ(layout->GetChild(1)->GetComponent<UI::UIRewardItem>()->ItemId(), 12);
    Click(pop, "continue");
    // The callback stays uncalled and the battle data is still held: continuing neither reports an
    // outcome nor ends the battle.
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(Mgr().BattleData(), nullptr);
}

TEST_F(MultipInstructionTest, LeavingATutorialBattleEndsTheGuideAndDisposesTheTutorialPanelNotTheBattlePanel) {
    Start(true);
    // Both panels are opened and checked before the click; otherwise a null tutorial panel
    // afterwards would prove nothing, and there would be no battle panel to find still open.
    ASSERT_NE(OpenPanel(), nullptr);
    ASSERT_NE(Opened(Windows().Open<UI::BattleGuidePanel>(
                  game::UIBatteManager::FightPath(UI::BattleGuidePanel::kTemplateName), {})),
              nullptr);
    // Set by hand, as Start() runs an ordinary battle, and before the click, because the way out
    // depends on it.
    game::BattleGuideMgr::Instance().IsBattleGuide = true;
    Click(Pop(), "back");
    EXPECT_EQ(Windows().GetPanel<UI::BattleGuidePanel>(), nullptr);
    EXPECT_NE(Windows().GetPanel<UI::UIAirShipView>(), nullptr);
    EXPECT_FALSE(game::BattleGuideMgr::Instance().IsBattleGuide);
    // Leaving by the back button is reported as false, the same value as a lost battle.
    EXPECT_EQ(opened, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace uibattletest
