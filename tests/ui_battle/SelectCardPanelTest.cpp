/*
 * Tests the card choice panel through the events it listens to and posts. An offer event carries
 * the card ids, shows the panel and fills one view per card, and a click on a view posts the
 * picked id and hides the panel again. Views are kept between offers, so their number grows to the
 * largest offer seen and does not shrink.
 */
#include "config/tables/CSVCardConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UISelectCardPanel.h"

namespace uibattletest {
namespace {

using game::GameEventID;

class SelectCardPanelTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // Lua builds five rows that differ only in their ID. All share one name text, so a card
        // can be told apart only by the id it posts.
        Load<game::CSV::CSVCardConfig_N>(
            "(function() local rows = {} for id = 1, 5 do rows[id] = Row{ ID = id, Name = 100, Text = 300, Icon = "
            "'UI/Icons/star.png', BatteryId = {} } end return rows end)()");
        node = BuildPartTree("SelectCardPanel",
                             {"AdBtn:Image,Button", "CenterLayout", "!cardItem:Image,Button", "cardItem/cardIcon:Image",
                              "cardItem/cardName:Text", "cardItem/cardDes:Text"});
        // Hidden before Init, so a test that finds the panel active knows that an offer opened it.
        node->gameObject()->SetActive(false);
        panel.Init(node);
    }
    void TearDown() override {
        panel.Dispose();
        BattleScreenTest::TearDown();
    }

    static void Offer(std::vector<int32_t> ids) {
        game::GameEventCenter::Instance().Post(GameEventID::ShowSelectMechaCards, std::move(ids));
    }
    // The card template lies outside CenterLayout, so the index needs no offset.
    engine::Transform* Card(int32_t index) const { return node->Find("CenterLayout")->GetChild(index); }

    engine::Transform* node = nullptr;
    UI::UISelectCardPanel panel;
};

TEST_F(SelectCardPanelTest, OffersOfThreeThenFourLeaveFourViewsAndAPickHidesThePanel) {
    Offer({1, 2, 3});
    EXPECT_EQ(panel.CardItemCount(), 3u);
    EXPECT_TRUE(node->gameObject()->activeSelf());
    // An offer of the same size reuses the three views, and the next one, with four cards, adds
    // just one.
    Offer({1, 2, 3});
    EXPECT_EQ(panel.CardItemCount(), 3u);
    Offer({2, 3, 4, 5});
    EXPECT_EQ(panel.CardItemCount(), 4u);
    EXPECT_EQ(node->Find("CenterLayout")->childCount(), 4);
    Frames(3);
    // Only the fourth view is checked, as it is the one made by the last offer. Name 100 reads as
    // "line".
    EXPECT_EQ(Card(3)->Find("cardName")->GetComponent<engine::Text>()->text(), "line");
    int32_t picked = 0;
    engine::Delegate<void(int32_t)> listener([&picked](int32_t id) { picked = id; });
    game::GameEventCenter::Instance().RegisterEvent(GameEventID::SelectedMechaCard, listener);
    Card(3)->GetComponent<engine::Button>()->Click();
    // View 3 holds the last id of {2, 3, 4, 5}. An id left from an earlier offer, or the index
    // itself, would not be 5.
    EXPECT_EQ(picked, 5);
    EXPECT_FALSE(node->gameObject()->activeSelf());
    // The listener writes to a local variable, so it has to be removed before the test ends.
    game::GameEventCenter::Instance().UnRegisterEvent(GameEventID::SelectedMechaCard, listener);
}

TEST_F(SelectCardPanelTest, TheRefreshButtonAsksForANewOfferAndLeavesThePanelOpen) {
    Offer({1, 2});
    int32_t asked = 0;
    engine::Delegate<void()> listener([&asked] { ++asked; });
    game::GameEventCenter::Instance().RegisterEvent(GameEventID::RefreshShowSelecMechatCards, listener);
    node->Find("AdBtn")->GetComponent<engine::Button>()->Click();
    // The click only asks. The panel stays open, as the new cards come later in an offer event of
    // their own.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(node->gameObject()->activeSelf());
    game::GameEventCenter::Instance().UnRegisterEvent(GameEventID::RefreshShowSelecMechatCards, listener);
    // Id 99 was not offered and no card was clicked, so the panel hides on the event itself,
    // whoever posts it.
    game::GameEventCenter::Instance().Post(GameEventID::SelectedMechaCard, int32_t{99});
    EXPECT_FALSE(node->gameObject()->activeSelf());
}

TEST_F(SelectCardPanelTest, AShorterOfferFillsTheFirstViewsAndIsLogged) {
    Offer({1, 2, 3});
    // One card for three views: the first view is filled, no view is removed, and the mismatch is
    // logged once.
    Offer({4});
    EXPECT_EQ(panel.CardItemCount(), 3u);
    EXPECT_EQ(Logged("an offer of 1 cards for 3 views"), 1);
}

}  // namespace
}  // namespace uibattletest
