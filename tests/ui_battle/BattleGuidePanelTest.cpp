/*
 * Tests the tutorial panel's countdown, its locking of mechas and its buttons. The countdown is
 * checked alone with plain numbers, then through the panel with two fake mechas that record each
 * filling time they are given, and last with real planes of a running battle. Picks travel as
 * BattleGuideEnableMecha events, so a test can post one directly without clicking an item.
 */
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/PlaneTimeData.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "tests/ui_battle/BattleGuidePanelFixture.h"
#include "ui/battle/BattleGuidePanel.h"

namespace uibattletest {
namespace {

TEST(MechaCountdownTest, TheFirstCountIsAlignedToWholeSecondsAndARestartCountsFromItsStart) {
    // start time, isInit, then (battle time, count shown after it) pairs.
    struct Case {
        int32_t start;
        bool isInit;
        int32_t startCount;
        std::vector<std::pair<int32_t, int32_t>> ticks;
    };
    // An initial start counts from battle time 0, so starting at 2500 gives 10 - 2 = 8 and the
    // count drops on whole seconds. A restart counts from its own start: at 3499 only 999 ms have
    // passed and it shows 10, at 3500 it shows 9. At 20000 the count stays at 0 and does not go
    // negative.
    const std::vector<Case> cases = {
        {2500,
         true,
         8,
         {{2880, 8},
          {3000, 7},
          {3999, 7},
          {4000, 6},
          {5000, 5},
          {6000, 4},
          {7000, 3},
          {8000, 2},
          {9000, 1},
          {10000, 0},
          {20000, 0}}},
        {2500, false, 10, {{3000, 10}, {3499, 10}, {3500, 9}, {4500, 8}}},
        {0, true, 10, {{999, 10}, {1000, 9}}},
    };
    for (const Case& c : cases) {
        UI::MechaCountdown countdown;
        countdown.Start(10, c.isInit, c.start);
        EXPECT_EQ(countdown.Count(), c.startCount) << c.start << " " << c.isInit;
        for (const auto& [time, count] : c.ticks) {
            // One countdown object takes all the ticks of a case in ascending order, so every
            // check builds on the ticks before it.
            countdown.Tick(time);
            EXPECT_EQ(countdown.Count(), count) << "at " << time << " started " << c.start << " " << c.isInit;
        }
    }
}

TEST_F(BattleGuidePanelTest, APickUnlocksThatMechaAndRestartsTheOthersFromTheFullCountdown) {
    panel->MakeMechaItem(&first);
    panel->MakeMechaItem(&second);
    // A repeated mecha must not get a second item: the count stays 2, and first holds a single -1
    // afterwards.
    panel->MakeMechaItem(&first);
    ASSERT_EQ(panel->Items().Count(), 2);
    panel->Show();
    Frames(2);
    EXPECT_EQ(Count(Item(11)), "10");
    EXPECT_EQ(first.fillingTimes, (std::vector<int32_t>{-1}));
    PostBattleTime(1000);
    EXPECT_EQ(Count(Item(12)), "9");

    // The pick comes at 1000, when both counts are at 9. The picked mecha gets its row's 4000 and
    // keeps its 9, while the other keeps only its -1 and goes back to 10.
    game::GameEventCenter::Instance().Post(game::GameEventID::BattleGuideEnableMecha, 11);
    EXPECT_TRUE(Item(11)->IsPlaneEnable());
    EXPECT_EQ(first.fillingTimes, (std::vector<int32_t>{-1, 4000}));
    EXPECT_EQ(second.fillingTimes, (std::vector<int32_t>{-1}));
    EXPECT_EQ(Count(Item(12)), "10");
    EXPECT_EQ(Count(Item(11)), "9") << "the picked mecha's countdown is not restarted";
}

TEST_F(BattleGuidePanelTest, ClicksNeedTheGuidesLeaveAndTheSkipEndsTheBattleAsAWin) {
    panel->MakeMechaItem(&first);
    panel->Show();
    Frames(2);
    std::vector<int32_t> picks;
    auto onPick = engine::Delegate<void(int32_t)>([&](int32_t id) { picks.push_back(id); });
    std::vector<std::pair<bool, bool>> ends;
    auto onEnd = engine::Delegate<void(bool, bool)>([&](bool win, bool back) { ends.push_back({win, back}); });
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.RegisterEvent(game::GameEventID::BattleGuideEnableMecha, onPick);
    events.RegisterEvent(game::GameEventID::AirShipPVEBattleEnd, onEnd);
    // Nothing has given the item leave yet, so its click must post no pick.
    Item(11)->transform()->Find("btn_ItemBtn")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(picks.empty());
    panel->transform()->Find("skip")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(ends, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // The preference key ends in the own player's id, kOwnPlayer = 7.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstBattleGuide_7", 0), 1);
    // Both delegates capture locals by reference, so they have to leave the event centre before
    // this function returns.
    events.UnRegisterEvent(game::GameEventID::BattleGuideEnableMecha, onPick);
    events.UnRegisterEvent(game::GameEventID::AirShipPVEBattleEnd, onEnd);
}

TEST_F(BattleGuidePanelPlanesTest, ThePanelLocksEveryOwnPlaneAndAPickReleasesOnlyThatOneWithItsRowsFillingTime) {
    panel->Show();
    Frames(2);
    ASSERT_EQ(panel->Items().Count(), 2);
    for (int32_t mecha : {301, 302}) {
        EXPECT_TRUE(TimingOf(mecha).InCd()) << mecha;
        // A locked plane reports the largest int32_t as its remaining filling time, which the pick
        // below must change for 302 alone.
        EXPECT_EQ(TimingOf(mecha).GetRemainFillingTime(), std::numeric_limits<int32_t>::max()) << mecha;
    }

    game::GameEventCenter::Instance().Post(game::GameEventID::BattleGuideEnableMecha, 302);
    EXPECT_NE(TimingOf(302).GetRemainFillingTime(), std::numeric_limits<int32_t>::max());
    // The row's 1000 is checked only after Use, since it is the filling time that follows the
    // first sortie.
    TimingOf(302).Use();
    EXPECT_EQ(TimingOf(302).GetFillingTime(), 1000) << "the row's filling time after the first sortie";
    EXPECT_TRUE(TimingOf(301).InCd());
    EXPECT_EQ(TimingOf(301).GetRemainFillingTime(), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace uibattletest
