// The star-port shop: the header, the port's goods with their taxed prices and trends,
// the player's goods, the page tabs, and the rows that open the trade dialog.

#include <string>
#include <vector>

#include "core/events/GameEventCenter.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"
#include "ui/galaxy/UIGalaxyShopPop.h"

namespace game::testing {
namespace {

// Runs a `UIGalaxyShopPop` on a part tree over port data that the tests write into the player
// state. `Open` shows the pop, which fills one list with the port's goods and another with the
// player's; tests read the rows by index. Pressing a row posts `OpenGalaxyShopID`, and the
// listener here records its arguments in `opened`. An empty `opened` therefore means that the row
// refused. Data changed afterwards reaches the rows through `InitShopAndGoods` or a posted bag
// refresh.
class ShopPopTest : public StarPortScreensTest {
protected:
    void SetUp() override {
        StarPortScreensTest::SetUp();
        std::vector<std::string> paths = {"btn_shop:Image",
                                          "btn_shopDes:Image",
                                          "txt_name:Text",
                                          "txt_power:Text",
                                          "txt_lv:Text",
                                          "list/Viewport/Content/txt_des:Text",
                                          "txt_pos:Text",
                                          "txt_noGuild:Text",
                                          "img_icon:Image",
                                          "shop/txt_haveNum:Text",
                                          "shop/img_haveIcon:Image",
                                          "shopDes/txt_time:Text",
                                          "shopDes/list/Viewport/shopDesParent/shopDesItem"};
        // Both lists clone rows of the same make, so the two row templates get identical children.
        for (const char* list :
             {"shop/shopList/Viewport/shopParent/shopItem", "shop/goodsList/Viewport/goodsParent/goodsItem"}) {
            for (const char* child :
                 {"/img_select:Image", "/img_bg:Image", "/img_icon:Image", "/img_expendIcon:Image", "/img_up:Image",
                  "/img_down:Image", "/txt_num:Text", "/txt_expendNum:Text", "/txt_upNum:Text", "/txt_downNum:Text"}) {
                paths.push_back(std::string(list) + child);
            }
        }
        paths.push_back("buyShow/bg/txt_buyNum:Text");
        root = uibattletest::BuildPartTree("galaxyShopPop", paths);
        pop = root->gameObject()->AddComponent<UI::UIGalaxyShopPop>();
        GameEventCenter::Instance().RegisterEvent(
            GameEventID::OpenGalaxyShopID,
            engine::Delegate<void(std::int32_t, std::int32_t, bool, std::int64_t, std::int32_t)>(
                [this](std::int32_t shopId, std::int32_t price, bool sell, std::int64_t max, std::int32_t cost) {
                    // Each event becomes one row of numbers in the order shop row, price, sell,
                    // maximum, cost. The flag is stored as 1 or 0 so that a whole event can be
                    // compared at once.
                    opened.push_back({shopId, price, sell ? 1 : 0, max, cost});
                }));
    }
    // The port id has to be set before `Init` and `Show`, which work from it.
    void Open(std::int32_t portId) {
        pop->SetParam({portId});
        pop->Init();
        pop->Show();
    }
    // `at` throws on a missing row, so a list that is too short fails the test instead of reading
    // past its end.
    UI::UIGalaxyShopItem* PortRow(std::size_t i) { return pop->shopList.at(i).get(); }
    UI::UIGalaxyShopItem* GoodsRow(std::size_t i) { return pop->goodsList.at(i).get(); }
    static std::string Price(UI::UIGalaxyShopItem* row) { return row->m_txt_expendNum->text(); }

    engine::Transform* root = nullptr;
    UI::UIGalaxyShopPop* pop = nullptr;
    std::vector<std::vector<std::int64_t>> opened;
};

TEST_F(ShopPopTest, APortGoodIsPricedByThePortsShopTypeInSinglePrecision) {
    struct Case {
        std::int32_t port;
        std::int32_t tax;
        const char* price;
    };
    // A 10% tax on 100 lowers the price to 90 at the sell-only port, raises it to 110 at the
    // buy-only one and leaves 100 at the port that does both. The last case fixes the arithmetic:
    // 100 x 1.05 in single precision falls just under 105 and is cut to 104, where double
    // precision could give 105.
    for (const Case& c : std::vector<Case>{{1, 10, "90"}, {2, 10, "110"}, {3, 10, "100"}, {2, 5, "104"}}) {
        // The list is emptied so that each pass knows one port with one tax rate.
        State().StarPortInfos->clear();
        AddPort(c.port, c.tax, {{11, 5, 100, 0}});
        pop->m_openPortID = c.port;
        // The first pass opens the shop; later ones rebuild the lists of the shop that is already
        // open, with the port switched through `m_openPortID`.
        if (!pop->Active()) {
            Open(c.port);
        } else {
            pop->InitShopAndGoods();
        }
        EXPECT_EQ(Price(PortRow(0)), c.price) << "port " << c.port << " tax " << c.tax;
    }
}

TEST_F(ShopPopTest, PortGoodsAreSortedShowTheirTrendAndBlankRowsFillTheList) {
    // The goods are given as 13, 11, 12 to show that the rows are sorted by shop row. Their trends
    // of 5, 0 and -3 cover the up arrow, no arrow and the down arrow.
    AddPort(3, 0, {{13, 4, 50, -3}, {11, -1, 100, 5}, {12, 7, 80, 0}});
    Open(3);
    // Three goods fill rows 0 to 2, and five blank rows bring the list to eight. A blank row stays
    // active with its labels hidden, as row 7 shows.
    ASSERT_EQ(pop->shopList.size(), 8u);
    EXPECT_EQ(PortRow(0)->m_shopID, 11);
    // A remaining count of -1 means unlimited, so the label is left empty. The same -1 goes on to
    // the trade dialog as the maximum.
    EXPECT_EQ(PortRow(0)->m_txt_num->text(), "");
    EXPECT_TRUE(PortRow(0)->m_img_up->gameObject()->activeSelf());
    EXPECT_EQ(PortRow(0)->m_txt_up->text(), "5%");
    EXPECT_FALSE(PortRow(1)->m_img_up->gameObject()->activeSelf());
    EXPECT_FALSE(PortRow(1)->m_img_down->gameObject()->activeSelf());
    EXPECT_EQ(PortRow(2)->m_txt_down->text(), "-3%");
    EXPECT_TRUE(PortRow(2)->m_img_down->gameObject()->activeSelf());
    EXPECT_FALSE(PortRow(3)->m_isHave);
    EXPECT_FALSE(PortRow(7)->m_txt_expendNum->gameObject()->activeSelf());
    EXPECT_TRUE(PortRow(7)->gameObject()->activeSelf());

    PortRow(0)->OnClickOpen();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::vector<std::int64_t>{11, 100, 0, -1, 0}));
    const std::vector<std::int32_t> sentIds = {static_cast<std::int32_t>(sent->requests.front().first)};
    EXPECT_EQ(sentIds, (std::vector<std::int32_t>{106036}));
}

TEST_F(ShopPopTest, PlayerGoodsShowTheAveragePriceAndOnlyGoodsThePortsTrade) {
    // Good 101 is offered by row 14 at port 2 and by row 11 at port 3. Port 2 is added first, so
    // taking the first match would wrongly yield 14.
    AddPort(2, 10, {{14, 5, 90, 2}});
    AddPort(3, 10, {{11, 5, 100, 4}, {12, 5, 120, 0}});
    Hold(1, 5000);
    Hold(101, 6);
    Hold(102, 0);
    Hold(103, 4);
    Hold(301, 9);
    // `paid` is the total spent on good 101 and `units` the number bought, so the average price is
    // 480 / 6 = 80.
    pb::Int2Int paid;
    paid.SetKey(101);
    paid.SetValue(480);
    pb::Int2Int units;
    units.SetKey(101);
    units.SetValue(6);
    State().SetBuyShopInfo({paid}, {units});
    Open(3);
    EXPECT_TRUE(GoodsRow(0)->m_isHave);
    EXPECT_FALSE(GoodsRow(1)->m_isHave) << "103 is traded nowhere, 102 is held 0 times, 301 is no cargo";
    EXPECT_EQ(GoodsRow(0)->m_shopID, 11) << "the shop row that is not sell-only wins";
    EXPECT_EQ(Price(GoodsRow(0)), "80");
    EXPECT_EQ(GoodsRow(0)->m_txt_num->text(), "6");
    EXPECT_FALSE(GoodsRow(0)->m_img_up->gameObject()->activeSelf());
    EXPECT_EQ(GoodsRow(0)->gameObject()->name(), "0");
    EXPECT_EQ(TextAt(root, "shop/txt_haveNum"), "5000");

    GoodsRow(0)->OnClickOpen();
    // The row shows the average 80, but the dialog receives both figures: 100 as the port's
    // selling price and 80 as the cost for the profit. The 1 marks a sale and 6 is the number
    // held.
    EXPECT_EQ(opened.at(0), (std::vector<std::int64_t>{11, 100, 1, 6, 80}));
}

TEST_F(ShopPopTest, ABagRefreshRebuildsBothListsOnTheSameRows) {
    // The reference points into the state's port list, so no further port may be added while it is
    // in use.
    pb::ProtoStarPortInfo& port = AddPort(3, 0, {{11, 5, 100, 0}, {12, 5, 80, 0}});
    Hold(101, 2);
    Open(3);
    UI::UIGalaxyShopItem* second = PortRow(1);
    ASSERT_TRUE(second->m_isHave);
    ASSERT_TRUE(GoodsRow(0)->m_isHave);
    port.shopItems().pop_back();
    // Good 101 is the first thing held in this test, so `front` is the cargo and not the currency.
    State().moneyList->front().SetValue(0);
    GameEventCenter::Instance().Post(GameEventID::RefreshGalaxyBagShow);
    EXPECT_EQ(pop->shopList.size(), 8u);
    // The refresh must reuse the row objects: the same pointer now shows a blank row, because the
    // port has one good left.
    EXPECT_EQ(PortRow(1), second);
    EXPECT_FALSE(second->m_isHave);
    EXPECT_FALSE(GoodsRow(0)->m_isHave);
    pop->Close();
    // If the closed shop still listened, this post would fill the emptied list again.
    GameEventCenter::Instance().Post(GameEventID::RefreshGalaxyBagShow);
    EXPECT_TRUE(pop->shopList.empty()) << "a closed shop no longer listens";
}

TEST_F(ShopPopTest, ARowRefusesTheTradeItsPortDoesNotAllow) {
    // Port 1 only buys from players, so pressing one of its own goods is refused. Port 2 below is
    // the reverse, and there the player's row is refused.
    AddPort(1, 0, {{11, 5, 100, 0}});
    Hold(101, 3);
    Open(1);
    PortRow(0)->OnClickOpen();
    EXPECT_EQ(Toasts(), "此星港只能售卖");
    // The old rows are dropped before the port changes, so that the second press goes to a row
    // built for port 2.
    pop->ClearData();
    State().StarPortInfos->clear();
    AddPort(2, 0, {{11, 5, 100, 0}});
    pop->m_openPortID = 2;
    pop->InitShopAndGoods();
    GoodsRow(0)->OnClickOpen();
    EXPECT_EQ(Toasts(), "此星港只能购买");
    EXPECT_TRUE(opened.empty());
}

TEST_F(ShopPopTest, TheHeaderNamesThePortAndItsOccupier) {
    Open(1);
    EXPECT_EQ(TextAt(root, "txt_lv"), "5级");
    EXPECT_EQ(TextAt(root, "txt_name"), "T:701");
    EXPECT_EQ(TextAt(root, "txt_pos"), "X12 Y-7");
    EXPECT_EQ(TextAt(root, "list/Viewport/Content/txt_des"), "T:801");
    // The configured 123456 is shortened to whole units of 万 (10,000), which gives 12.
    EXPECT_EQ(TextAt(root, "txt_power"), "12万");
    EXPECT_EQ(TextAt(root, "txt_noGuild"), "无人占领");
    pb::ProtoStarPortInfo held;
    held.SetId(1);
    held.MutableUnionInfo().SetUnionName(std::string("Union A"));
    // The occupier is read from the screens' world interface, so a record put there shows after
    // `RefreshGalaxyShow` without reopening the shop.
    starPorts.ports[1] = held;
    pop->RefreshGalaxyShow();
    EXPECT_EQ(TextAt(root, "txt_noGuild"), "Union A");
}

TEST_F(ShopPopTest, TheTabsSwitchPagesAndTheEventsOpenAndHideTheDialog) {
    AddPort(3, 0, {{11, 5, 100, 0}});
    Open(3);
    EXPECT_TRUE(ShownAt(root, "shop"));
    EXPECT_FALSE(ShownAt(root, "shopDes"));
    EXPECT_FALSE(ShownAt(root, "buyShow"));
    pop->OnClickShopDes();
    EXPECT_FALSE(ShownAt(root, "shop"));
    EXPECT_TRUE(ShownAt(root, "shopDes"));
    EXPECT_EQ(pop->m_btn_shopDes->color(), pop->m_selectColor);
    EXPECT_EQ(pop->m_btn_shop->color(), pop->m_noSelectColor);

    // The handler is called directly, so the row answers even though its page is hidden at this
    // point.
    PortRow(0)->OnClickOpen();
    EXPECT_TRUE(ShownAt(root, "buyShow"));
    // The event's five arguments hold no port, so the dialog has to get the port id apart from
    // them.
    EXPECT_EQ(pop->m_UIGalaxyShopBuy->m_portID, 3);
    GameEventCenter::Instance().Post(GameEventID::HideGalaxyBuyShop);
    EXPECT_FALSE(ShownAt(root, "buyShow"));

    pop->Close();
    EXPECT_TRUE(pop->shopList.empty());
    EXPECT_TRUE(pop->goodsList.empty());
}

}  // namespace
}  // namespace game::testing
