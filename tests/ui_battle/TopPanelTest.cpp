/*
 * Drives the top panel of the battle screen through clicks, frames and events, and reads the
 * results back from its texts and nodes. Speed clicks are also followed into the stored preference
 * and the battle manager. The skip tests depend on the time passed since the panel opened, and the
 * clock tests on the battle time posted to it.
 */
#include <cmath>

#include "battle/core/AirShipBattleMgr.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIAirShipView.h"

namespace uibattletest {
namespace {

class TopPanelTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The skip delay is in milliseconds, so 10000 makes the button wait ten seconds.
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3}, {'SkipFreeBattleTime', '10000', 1} }");
    }
};

TEST_F(TopPanelTest, SpeedClicksCycleTheIndexStoreItAndApplyIt) {
    UI::UIAirShipView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel, "panel/topPanel/speed/timeScale"), "X1");
    // The index starts at 1 and wraps from 3 back to 1, never reaching 0. The label shows this
    // index.
    for (int expected : {2, 3, 1}) {
        Click(panel, "panel/topPanel/speed");
        EXPECT_EQ(TextOf(panel, "panel/topPanel/speed/timeScale"), "X" + std::to_string(expected));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AirShip_TimeScale"), expected);
        EXPECT_EQ(Mgr().TimeScaleNum(), expected);
    }
}

TEST_F(TopPanelTest, EveryBattleStartsAtSpeedOneOverwritingTheStoredIndex) {
    // A stored 3 must not carry over: opening the panel writes 1 to both the preference and the
    // manager.
    engine::PlayerPrefs::SetInt("AirShip_TimeScale", 3);
    OpenPanel();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AirShip_TimeScale"), 1);
    EXPECT_EQ(Mgr().TimeScaleNum(), 1);
}

TEST_F(TopPanelTest, SkipBeforeItsDelayToastsTheWholeSecondsLeft) {
    UI::UIAirShipView* panel = OpenPanel();
    // 34 frames of 0.1 s make 3.4 s, so 6.6 s are left, and the toast cuts this down to 6.
    Frames(34, 0.1f);
    Click(panel, "panel/topPanel/skipBtn");
    EXPECT_EQ(LastToast(), "6秒后可跳过");
}

TEST_F(TopPanelTest, AfterItsDelaySkipFadesTheMaskAndTheSliderHidesOnTheNextBattleTime) {
    UI::UIAirShipView* panel = OpenPanel();
    engine::GameObject* slider = Node(panel, "panel/topPanel/skipSlider")->gameObject();
    PostBattleTime(120);
    EXPECT_TRUE(slider->activeSelf());
    // 101 frames make 10.1 s, just past the delay. The slider is hidden by the battle time posted
    // next, so that post has to come before the check.
    Frames(101, 0.1f);
    PostBattleTime(240);
    EXPECT_FALSE(slider->activeSelf());
    Click(panel, "panel/topPanel/skipBtn");
    EXPECT_EQ(LastToast(), "");
    EXPECT_TRUE(Node(panel, "panel/mask")->gameObject()->activeSelf());
}

TEST_F(TopPanelTest, BattleTimeIsShownOnlyWhenItChanges) {
    UI::UIAirShipView* panel = OpenPanel();
    PostBattleTime(61000);
    EXPECT_EQ(TextOf(panel, "panel/topPanel/timeBg/durTimeText"), "01:01");
    EXPECT_EQ(panel->TopPanel()->BattleDurTime(), 61000);
}

TEST_F(TopPanelTest, BattleTimeTextFollowsTheWholeSecondsBackAndForthAndAReopenedPanelWritesItsOwn) {
    UI::UIAirShipView* panel = OpenPanel();
    // Milliseconds are cut to whole seconds, so 1999 still shows 00:01. The step from 59999 back
    // to 1500 checks that the text also follows a time that falls.
    const std::pair<int32_t, const char*> steps[] = {{999, "00:00"},   {1000, "00:01"}, {1999, "00:01"},
                                                     {59999, "00:59"}, {1500, "00:01"}, {61000, "01:01"}};
    for (const auto& [ms, shown] : steps) {
        PostBattleTime(ms);
        EXPECT_EQ(TextOf(panel, "panel/topPanel/timeBg/durTimeText"), shown) << ms;
    }
    DisposePanel();
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // 61500 gives the same 01:01 that the closed panel showed last. A last-shown second kept
    // across panels would make the new one skip its first write.
    PostBattleTime(61500);
    EXPECT_EQ(TextOf(panel, "panel/topPanel/timeBg/durTimeText"), "01:01");
}

TEST_F(TopPanelTest, SkillPointsAndCoinsFollowTheirEvents) {
    UI::UIAirShipView* panel = OpenPanel();
    game::GameEventCenter::Instance().Post(game::GameEventID::BattleSPChange, int32_t{42});
    game::GameEventCenter::Instance().Post(game::GameEventID::BattleCoinChange, int32_t{-7});
    EXPECT_EQ(TextOf(panel, "panel/topPanel/oil/oilNum"), "42");
    EXPECT_EQ(TextOf(panel, "panel/topPanel/gold/goldNum"), "-7");
}

}  // namespace
}  // namespace uibattletest
