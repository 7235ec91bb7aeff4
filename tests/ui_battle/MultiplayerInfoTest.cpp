/*
 * Checks the strip of player rows on a small hand-written tree. The tests drive it directly: one
 * posts battle times and reads the time of the last refresh, the other hands damage figures to a
 * row and reads its widgets back. Init has to come before a row is asked for.
 */
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIMultiplayerInfo.h"

namespace uibattletest {
namespace {

class MultiplayerInfoTest : public BattleScreenTest {
protected:
    static engine::Transform* Strip() {
        // The last entry has no path, so its component goes on the root, where GetComponent looks
        // for it.
        return BuildPartTree("strip", {"player1/damageSlider:Slider", "player1/damageSlider/totalDamage:Text",
                                       "player1/txt_state", "player2/damageSlider:Slider", ":UIMultiplayerInfo"});
    }
};

TEST_F(MultiplayerInfoTest, TheFirstBattleTimeRefreshesAndLaterOnesOnlyAfterMoreThan500Ms) {
    auto* strip = Strip()->GetComponent<UI::UIMultiplayerInfo>();
    strip->Init();
    strip->Show();
    // Pairs of a posted time and the refresh time expected after it. Counted from 120, 620 is
    // exactly 500 ms later and is skipped, while 621 is 501 ms later and refreshes. Then 1000 is
    // 379 ms after 621 and is skipped, and 1200 is 579 ms after it.
    const std::vector<std::pair<int32_t, int32_t>> timesAndLastRefresh = {{120, 120}, {600, 120},  {620, 120},
                                                                          {621, 621}, {1000, 621}, {1200, 1200}};
    for (const auto& [time, last] : timesAndLastRefresh) {
        PostBattleTime(time);
        EXPECT_EQ(strip->LastRefreshTime(), last) << "at " << time;
    }
    strip->Close();
    PostBattleTime(5000);
    EXPECT_EQ(strip->LastRefreshTime(), 1200) << "a closed strip leaves the battle time";
}

TEST_F(MultiplayerInfoTest, ARowShowsTheDamageInTheShortFormAndTheDeadMarker) {
    auto* strip = Strip()->GetComponent<UI::UIMultiplayerInfo>();
    strip->Init();
    UI::MultipPlayerItem* row = strip->Row(0);
    EXPECT_FALSE(row->Row()->gameObject()->activeSelf()) << "a row without a player stays hidden";
    const auto label = [&] {
        return row->Row()->Find("damageSlider/totalDamage")->GetComponent<engine::Text>()->text();
    };
    // 123456 is 12.3456 times ten thousand (万), shown as 12 of them; 99999 below is still written
    // in full. The slider takes the exact figure in both cases.
    row->ShowDamageInfo(123456.0f, 200000.0f, true);
    EXPECT_EQ(label(), "12万");
    EXPECT_TRUE(row->Row()->Find("txt_state")->gameObject()->activeSelf());
    auto* slider = row->Row()->Find("damageSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->maxValue(), 200000.0f);
    EXPECT_FLOAT_EQ(slider->value(), 123456.0f);
    row->ShowDamageInfo(99999.0f, 200000.0f, false);
    EXPECT_EQ(label(), "99999");
    EXPECT_FALSE(row->Row()->Find("txt_state")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uibattletest
