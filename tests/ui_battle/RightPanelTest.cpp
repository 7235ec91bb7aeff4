/*
 * Drives the right panel and a single fixed slot through their auto switch and skill countdown.
 * The tests write a skill's CountDown directly and post battle times by hand, so each refresh
 * happens at a chosen moment with no real waiting. Widgets are then read back through the
 * fixture's helpers or straight from the node tree.
 */
#include <string>

#include "battle/weapons/SkillComponent.h"
#include "battle/weapons/SkillRuntime.h"
#include "battle/weapons/SuperWeaponLogic.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_battle/RightPanelFixture.h"
#include "ui/battle/UICosmicTreasureItem.h"
#include "ui/battle/UIRightPanel.h"

namespace uibattletest {
namespace {

using game::GameEventID;

TEST_F(RightPanelTest, TwoWeaponsStartInAutoAndOneClickSwitchesBothToManual) {
    StartWithWeapons(2);
    const auto& weapons = panel.CosmicTreasurePart()->SuperWeaponLogics();
    ASSERT_EQ(weapons.size(), 2u);
    // The template plus one cell for each of the two weapons.
    EXPECT_EQ(node->Find("cosmicTreasure/listView")->childCount(), 3);
    EXPECT_EQ(Label()->text(), "自动中");
    EXPECT_EQ(Label()->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(weapons[0]->IsAutoUseSkill() && weapons[1]->IsAutoUseSkill());
    // One click goes through the part to every weapon, so the label and both weapons must change
    // together.
    node->Find("cosmicTreasure/autoBtn")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Label()->text(), "自动");
    EXPECT_EQ(Label()->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(weapons[0]->IsAutoUseSkill() || weapons[1]->IsAutoUseSkill());
}

TEST_F(RightPanelTest, TheCountdownShowsWholeSecondsRefreshedOnBattleTimeAtLeast500MsApart) {
    StartWithWeapons(1);
    game::SkillRuntime* skill = panel.CosmicTreasurePart()->SuperWeaponLogics()[0]->GetSkillCmp()->GetSkillByID(3002);
    ASSERT_NE(skill, nullptr);
    // 2500 ms is 2.5 seconds and is shown as 3, because a started second counts as a whole one.
    // The mask fill uses the exact value: 2500 / 4000 = 0.625.
    skill->CountDown = 2500;
    PostBattleTime(120);
    EXPECT_EQ(CdText(0), "3");
    EXPECT_TRUE(Cell(0)->Find("cdTex")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Cell(0)->Find("cdMaskImg")->GetComponent<engine::Image>()->fillAmount(), 2500.0f / 4000.0f);
    skill->CountDown = 1000;
    // The last refresh was at 120, and 600 - 120 = 480 is under 500, so the old text stays
    // although the countdown has changed.
    PostBattleTime(600);
    EXPECT_EQ(CdText(0), "3");
    // 620 - 120 = 500 is just enough, so the limit itself already refreshes.
    PostBattleTime(620);
    EXPECT_EQ(CdText(0), "1");
    skill->CountDown = 0;
    // Again exactly 500 after the refresh at 620. At a countdown of zero the text is hidden, not
    // shown as "0".
    PostBattleTime(1120);
    EXPECT_FALSE(Cell(0)->Find("cdTex")->gameObject()->activeSelf());
}

TEST_F(RightPanelTest, ABattleWithoutOwnWeaponsHidesThePartAndStaysManual) {
    // The state is checked as well as the node: the part must not go into auto when it has nothing
    // to fire.
    StartWithWeapons(0);
    EXPECT_FALSE(node->Find("cosmicTreasure")->gameObject()->activeSelf());
    EXPECT_EQ(panel.CosmicTreasurePart()->CosmicTreasureState(), UI::ECosmicTreasureState::Manual);
}

TEST_F(RightPanelTest, AFixedSlotCountsDownLikeTheListCellAndLeavesBattleTimeWhenDisposed) {
    StartWithWeapons(1);
    engine::Transform* slot = BuildPartTree(
        "slot", {"emptyBox", "cosmicTreasure/cosmicTreasureIcon:Image,Button", "cdTex:Text", "cdMaskImg:Image",
                 "ui_skill_a:ParticleSystem={\"playing\": false}", "ui_skill_b:ParticleSystem={\"playing\": false}"});
    game::SuperWeaponLogic* weapon = panel.CosmicTreasurePart()->SuperWeaponLogics()[0];
    game::SkillRuntime* skill = weapon->GetSkillCmp()->GetSkillByID(3002);
    // Counted while the panel is already listening, so the check at the end concerns only the
    // slot's own handler.
    const int handlers = game::GameEventCenter::Instance().HandlerCount(GameEventID::UpdateBattleDurTime);
    UI::UICosmicTreasureItem item;
    item.Init(slot, panel.CosmicTreasurePart(), weapon);
    // The tree starts with both effects stopped, and Init on a ready skill must not set one off.
    EXPECT_FALSE(slot->Find("ui_skill_a")->GetComponent<engine::ParticleSystem>()->isPlaying());
    skill->CountDown = 2500;
    PostBattleTime(120);
    EXPECT_EQ(slot->Find("cdTex")->GetComponent<engine::Text>()->text(), "3");
    EXPECT_TRUE(item.SkillInCd());
    // The countdown rose from 0: the used effect plays.
    EXPECT_TRUE(slot->Find("ui_skill_b")->GetComponent<engine::ParticleSystem>()->isPlaying());
    skill->CountDown = 1000;
    // Only 180 after the refresh at 120, so the slot keeps its text just as the list cell does.
    PostBattleTime(300);
    EXPECT_EQ(slot->Find("cdTex")->GetComponent<engine::Text>()->text(), "3");
    // A click while cooling down does nothing.
    slot->Find("cosmicTreasure/cosmicTreasureIcon")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(skill->CountDown, 1000);
    // Disposed before the count is compared, as the item would otherwise still be listening.
    item.Dispose();
    EXPECT_EQ(game::GameEventCenter::Instance().HandlerCount(GameEventID::UpdateBattleDurTime), handlers);
}

}  // namespace
}  // namespace uibattletest
