// The trade dialog: the limit that binds a purchase, the rows of a purchase and a sale,
// the amount controls and typed amounts, and the request it sends.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/tables/CSVLicenceConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"
#include "ui/galaxy/UIGalaxyShopBuy.h"

namespace game::testing {
namespace {

using UI::ENoBuyType;

// Drives a `UIGalaxyShopBuy` on a hand-built part tree, without taps or layout. Each test fills
// the dialog through `SetShopID`, enters an amount with `Type` or the button handlers, and then
// reads the rows, the toasts and the captured requests. The set-up numbers make money the lowest
// limit: a unit costs 105 with tax, so 1000 buys 9, while the licence allows 20 and the free load
// of 100 holds 50 goods of load 2. Tests move one of these values to make another limit bind.
// Closing is seen through the `HideGalaxyBuyShop` event, counted in `hides`.
class ShopBuyTest : public StarPortScreensTest {
protected:
    void SetUp() override {
        StarPortScreensTest::SetUp();
        std::vector<std::string> paths = {"bg/txt_itemName:Text",          "bg/img_buyIcon:Image",
                                          "bg/txt_itemDes:Text",           "bg/txt_buyName:Text",
                                          "bg/btn_buy/txt_buyOrSell:Text", "bg/txt_buyNum:Text"};
        // Rows 1 to 5 sit in the scroll list and row 6 stands directly under `bg`, so its path is
        // built differently. `RowPath` repeats the same split and has to change together with this
        // loop.
        for (int k = 1; k <= 6; ++k) {
            const std::string row =
                k < 6 ? "bg/list/Viewport/parent/desTypeItem" + std::to_string(k) : std::string("bg/desTypeItem6");
            for (const char* child : {"/img_buyExpend:Image", "/txt_buyExpend:Text", "/txt_buyTypeName:Text"}) {
                paths.push_back(row + child);
            }
        }
        root = uibattletest::BuildPartTree("buyShow", paths);
        dialog = root->gameObject()->AddComponent<UI::UIGalaxyShopBuy>();
        dialog->Init();
        // 1000 of the currency, tax 5 at port 3, a trade licence allowing 20, free load 100.
        Hold(1, 1000);
        AddPort(3, 5);
        Load<CSV::CSVLicenceConfig>(
            "{ [1] = Row{ ID = 1, Type = 1, Level = 1, Param = '20' },"
            "  [2] = Row{ ID = 2, Type = 1, Level = 2, Param = '30;5' } }");
        own->SetBuyLicenceLv(1);
        world.maxLoad = 100;
        // The dialog asks to be hidden by posting this event, so the count tells a confirm that
        // went through from one that was refused.
        GameEventCenter::Instance().RegisterEvent(GameEventID::HideGalaxyBuyShop,
                                                  engine::Delegate<void()>([this] { ++hides; }));
    }

    std::string Row(int k) { return TextAt(root, RowPath(k) + "/txt_buyExpend"); }
    std::string Caption(int k) { return TextAt(root, RowPath(k) + "/txt_buyTypeName"); }
    bool RowShown(int k) { return ShownAt(root, RowPath(k)); }
    static std::string RowPath(int k) {
        return k < 6 ? "bg/list/Viewport/parent/desTypeItem" + std::to_string(k) : std::string("bg/desTypeItem6");
    }
    // The text is set first because the handler reads the amount back from the field. The handler
    // is called directly, in place of the input event.
    void Type(const std::string& text) {
        root->Find("bg/txt_buyNum")->GetComponent<engine::Text>()->SetText(text);
        dialog->OnInputChangeRefreshShow();
    }
    std::string Field() { return TextAt(root, "bg/txt_buyNum"); }

    engine::Transform* root = nullptr;
    UI::UIGalaxyShopBuy* dialog = nullptr;
    int hides = 0;
};

// The cost per unit is 100 plus 5%, so 1000 / 105 = 9.52 gives 9. Nine units are 900 before tax
// and 945 after it.
TEST_F(ShopBuyTest, MoneyBindsAtNineAndTheRowsOfNineReadTheTaxedTotal) {
    dialog->SetShopID(11, 100, false, 3, 50, 0);
    EXPECT_EQ(dialog->m_maxNum, 9);
    EXPECT_EQ(dialog->m_eNoBuyType, ENoBuyType::Money);
    EXPECT_EQ(TextAt(root, "bg/txt_buyName"), "[购买数量]");
    EXPECT_EQ(Field(), "0");
    Type("9");
    EXPECT_EQ((std::vector<std::string>{Row(1), Row(2), Row(3), Row(4)}),
              (std::vector<std::string>{"100", "900", "5%", "945"}));
    EXPECT_EQ(Caption(4), "支出:");
    // A purchase fills four rows; rows 5 and 6 belong to a sale, which adds net income and profit.
    EXPECT_FALSE(RowShown(5));
    EXPECT_FALSE(RowShown(6));
    EXPECT_TRUE(dialog->m_isEnough);
    // The amount already stands at the maximum, so the press changes nothing and names the limit
    // that binds, here money.
    dialog->OnClickAdd();
    EXPECT_EQ(Toasts(), "T:galaxy_shopping_max_num_money");
    EXPECT_EQ(dialog->m_buyNum, 9);

    dialog->OnClickSure();
    const auto request = sent->Only<pb::C2SBuyStarPortItem>();
    // `itemId` carries the shop row 11, not the good 101 that the row sells. Type 1 is a purchase;
    // the sale test expects 2.
    EXPECT_EQ((std::vector<std::int32_t>{request.portId(), request.itemId(), request.type(), request.cnt()}),
              (std::vector<std::int32_t>{3, 11, 1, 9}));
    EXPECT_EQ(pb::C2SBuyStarPortItem::Info().command, 106020);
    EXPECT_EQ(hides, 1);
}

TEST_F(ShopBuyTest, WithoutABattleServerTheDialogStaysOpenAndSaysWhy) {
    // Taking the proxy away makes the send fail while the rest of the dialog's state stays valid.
    GalaxyObjectsServices::InstallBattleProxy(nullptr);
    dialog->SetShopID(11, 100, false, 3, 50, 0);
    Type("9");
    dialog->OnClickSure();
    EXPECT_EQ(hides, 0) << "nothing left, so the dialog is not closed as if it had";
    EXPECT_EQ(Toasts(), UI::UIGalaxyShopBuy::kNoConnectionNotice);
    EXPECT_EQ(dialog->m_buyNum, 9);
    // With the proxy back, the same press succeeds without typing again, which shows that the
    // failed confirm kept the amount.
    GalaxyObjectsServices::InstallBattleProxy(&proxy);
    dialog->OnClickSure();
    EXPECT_EQ(sent->Only<pb::C2SBuyStarPortItem>().cnt(), 9);
    EXPECT_EQ(hides, 1);
}

TEST_F(ShopBuyTest, EachLimitBindsWhenItIsTheLowest) {
    // `arrange` changes one condition on top of the reset state, and `max` and `reason` are what
    // `SetShopID` must then work out. `logged` marks the cases where a zero divisor has to leave
    // an error in the log instead of being divided by.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::int32_t shopId;
        std::int32_t price;
        std::int64_t stock;
        std::int32_t max;
        ENoBuyType reason;
        bool logged;
    };
    // On equal limits the stock is named before money: both give 9 in the second case and the
    // reason is `PortResidueNum`. A stock of -1 means no limit, so with plenty of money the
    // licence's 20 is lowest, under the load's 50. Load may go negative: 60 goods of load 2 weigh
    // 120, the free load is -20, and -20 / 2 gives a maximum of -10.
    const std::vector<Case> cases = {
        {"a stock of 3", [] {}, 11, 100, 3, 3, ENoBuyType::PortResidueNum, false},
        {"stock equal to what money buys", [] {}, 11, 100, 9, 9, ENoBuyType::PortResidueNum, false},
        {"unlimited stock never binds", [this] { State().moneyList->front().SetValue(1000000000); }, 11, 100, -1, 20,
         ENoBuyType::DayBuyNum, false},
        {"no licence row of the level", [this] { own->SetBuyLicenceLv(5); }, 11, 100, 50, 0, ENoBuyType::DayBuyNum,
         false},
        {"licence used up to exactly 0", [this] { own->SetBuyLicenceCnt(20); }, 11, 100, 50, 0, ENoBuyType::DayBuyNum,
         false},
        {"level 0 counts as level 1", [this] { own->SetBuyLicenceLv(0); }, 11, 100, 50, 9, ENoBuyType::Money, false},
        {"load above capacity", [this] { Carry(101, 60, 2); }, 11, 100, 50, -10, ENoBuyType::Load, false},
        {"free load exactly 0", [this] { Carry(101, 50, 2); }, 11, 100, 50, 0, ENoBuyType::Load, false},
        {"a weightless good divides by nothing", [] {}, 13, 100, 50, 0, ENoBuyType::Load, true},
        {"a price of 0 divides by nothing", [] {}, 11, 0, 50, 0, ENoBuyType::Money, true},
    };
    for (const Case& c : cases) {
        // All the cases share one dialog and one player, so money, licence, bag and log go back to
        // the start each time. `arrange` must run after this reset and before `SetShopID`, which
        // computes the limits.
        State().moneyList->clear();
        Hold(1, 1000);
        own->SetBuyLicenceLv(1);
        own->SetBuyLicenceCnt(0);
        own->bagItems().clear();
        log->Reset();
        c.arrange();
        dialog->SetShopID(c.shopId, c.price, false, 3, c.stock, 0);
        EXPECT_EQ(dialog->m_maxNum, c.max) << c.name;
        EXPECT_EQ(dialog->m_eNoBuyType, c.reason) << c.name;
        EXPECT_EQ(!log->Errors().empty(), c.logged) << c.name;
    }
}

TEST_F(ShopBuyTest, AMaximumOfZeroOrLessConfirmsNothing) {
    // 60 goods of load 2 exceed the capacity of 100, so the maximum becomes -10. The amount must
    // stop at 0 and not follow the maximum below it.
    Carry(101, 60, 2);
    dialog->SetShopID(11, 100, false, 3, 50, 0);
    ASSERT_LT(dialog->m_maxNum, 0);
    Type("5");
    EXPECT_EQ(dialog->m_buyNum, 0);
    dialog->OnClickMax();
    EXPECT_EQ(dialog->m_buyNum, 0);
    EXPECT_EQ(Toasts(), "T:galaxy_shopping_max_num_grid");
    dialog->OnClickSure();
    EXPECT_TRUE(sent->requests.empty());
    EXPECT_EQ(hides, 0);
}

TEST_F(ShopBuyTest, ConfirmRefusesWhatTheCurrencyOrTheLicenceCannotCover) {
    dialog->SetShopID(11, 100, false, 3, 50, 0);
    Type("9");
    // 900 would pay for nine units before tax but not the 945 due with it. `OnRefreshByType` makes
    // the dialog take in the changed balance before the confirm.
    State().moneyList->front().SetValue(900);
    dialog->OnRefreshByType();
    dialog->OnClickSure();
    EXPECT_EQ(Toasts(), "道具不足！");
    State().moneyList->front().SetValue(1000);
    dialog->OnRefreshByType();
    // No refresh follows this change, so the toast shows that the confirm itself looks at the
    // licence count.
    own->SetBuyLicenceCnt(20);
    dialog->OnClickSure();
    EXPECT_EQ(Toasts(), "T:galaxy_shopping_max_num");
    EXPECT_TRUE(sent->requests.empty());
}

TEST_F(ShopBuyTest, SellingTenShowsCostPriceGrossTaxNetAndProfitAndSendsASale) {
    // For a sale the fifth argument is the number held and the last is the average price paid per
    // unit.
    dialog->SetShopID(11, 100, true, 3, 10, 80);
    EXPECT_EQ(dialog->m_eNoBuyType, ENoBuyType::MaxNum);
    EXPECT_EQ(TextAt(root, "bg/btn_buy/txt_buyOrSell"), "出售");
    Type("10");
    std::vector<std::string> rows;
    for (int k = 1; k <= 6; ++k) rows.push_back(Row(k));
    // Ten units at 100 gross 1000, and 5% tax leaves 950. They cost 10 x 80 = 800, so the profit
    // is 150.
    EXPECT_EQ(rows, (std::vector<std::string>{"80", "100", "1000", "5%", "950", "150"}));
    EXPECT_EQ(Caption(6), "利润:");
    dialog->OnClickSure();
    const auto request = sent->Only<pb::C2SBuyStarPortItem>();
    EXPECT_EQ(request.type(), 2);
    EXPECT_EQ(request.cnt(), 10);
    EXPECT_EQ(hides, 1);
}

TEST_F(ShopBuyTest, SellingSumsPastThirtyTwoBitsStayWhole) {
    // 50000 x 100000 is 5,000,000,000, more than twice what 32 bits can hold. After 5% tax
    // 4,750,000,000 remains, shown as 47亿 because the half is cut off, not rounded up.
    dialog->SetShopID(11, 100000, true, 3, 50000, 80);
    Type("50000");
    EXPECT_EQ(Row(3), "50亿");
    EXPECT_EQ(Row(5), "47亿");
}

TEST_F(ShopBuyTest, HoldingsPastThirtyTwoBitsSellUpToTheLargestInt32) {
    struct Case {
        std::int64_t held;
        std::int32_t max;
    };
    // The second value would become 5 if it were simply cut to 32 bits, and the first would turn
    // negative, so both must be clamped. 2147483647 is the edge that passes unchanged, and 12 is
    // an ordinary holding.
    for (const Case& c : {Case{3000000000LL, 2147483647}, Case{(1LL << 32) + 5, 2147483647},
                          Case{2147483647LL, 2147483647}, Case{12, 12}}) {
        dialog->SetShopID(11, 100, true, 3, c.held, 80);
        EXPECT_EQ(dialog->m_maxNum, c.max) << c.held;
        Type("2000000000");
        EXPECT_EQ(dialog->m_buyNum, std::min<std::int64_t>(2000000000, c.max)) << c.held;
    }
}

TEST_F(ShopBuyTest, TheLargeAddStopsAtWhatIsHeld) {
    dialog->SetShopID(11, 100, true, 3, 3, 80);
    // The step would go past the 3 held, so it ends at 3 and says so. `Toasts` empties the list,
    // so the same text after `OnClickAdd` comes from a new toast.
    dialog->OnClickMax();
    EXPECT_EQ(dialog->m_buyNum, 3);
    EXPECT_EQ(Field(), "3");
    EXPECT_EQ(Toasts(), "已达到最大数量");
    dialog->OnClickAdd();
    EXPECT_EQ(dialog->m_buyNum, 3);
    EXPECT_EQ(Toasts(), "已达到最大数量");
    dialog->OnClickMin();
    EXPECT_EQ(dialog->m_buyNum, 0);
    dialog->OnClickLess();
    EXPECT_EQ(dialog->m_buyNum, 0);
}

TEST_F(ShopBuyTest, TypedAmountsAreClampedAndReadStrictly) {
    dialog->SetShopID(11, 100, false, 3, 50, 0);
    Type("500");
    EXPECT_EQ(dialog->m_buyNum, 9);
    // The amount is clamped to 9 but the typed text stays as it was, so the field and `m_buyNum`
    // may differ.
    EXPECT_EQ(Field(), "500");
    Type("4");
    // A fraction, letters and a number too large for 32 bits are each refused whole: the last good
    // amount, 4, stays and an error is logged. The log is reset per input so that an earlier error
    // cannot satisfy the check.
    for (const char* bad : {"12.5", "abc", "99999999999"}) {
        log->Reset();
        Type(bad);
        EXPECT_EQ(dialog->m_buyNum, 4) << bad;
        EXPECT_FALSE(log->Errors().empty()) << bad;
    }
    // A negative number does parse, so it is clamped to 0 and not refused like the inputs above.
    // Empty text also counts as 0, and here the field is rewritten.
    Type("-3");
    EXPECT_EQ(dialog->m_buyNum, 0);
    Type("");
    EXPECT_EQ(Field(), "0");
    EXPECT_EQ(dialog->m_buyNum, 0);
}

TEST_F(ShopBuyTest, ASecondFillStartsAfresh) {
    dialog->SetShopID(11, 100, false, 3, 50, 0);
    Type("7");
    // The 7 typed for row 11 must not carry over to row 12, or a confirm would buy goods nobody
    // chose.
    dialog->SetShopID(12, 100, false, 3, 50, 0);
    EXPECT_EQ(dialog->m_maxNum, 9);
    EXPECT_EQ(dialog->m_buyNum, 0);
    EXPECT_EQ(Field(), "0");
}

}  // namespace
}  // namespace game::testing
