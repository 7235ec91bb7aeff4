// The price board: rows grouped by good with the dearest port first, folding and
// unfolding a group, rebuilds with fewer records, and the clock that asks again.

#include <string>
#include <vector>

#include "config/tables/CSVGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "network/ServerTimeUtil.h"
#include "platform/engine/Engine.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"
#include "ui/galaxy/UIShopPriceDesView.h"

namespace game::testing {
namespace {

// Feeds price records to the board through the shared state and compares its rows as short
// strings. A reply replaces the records and posts the refresh event, on which the board rebuilds
// its rows, grouped by good. The server clock is replaced by a fixed value in milliseconds, so the
// times shown can be worked out by hand; frames alone drive the polling.
class PriceBoardTest : public StarPortScreensTest {
protected:
    void SetUp() override {
        StarPortScreensTest::SetUp();
        std::vector<std::string> paths = {"txt_time:Text"};
        for (const char* child : {"txt_prot:Text", "txt_price:Text", "txt_name:Text", "img_openOrClose:Image",
                                  "img_price:Image", "img_icon:Image"}) {
            paths.push_back(std::string("list/Viewport/shopDesParent/shopDesItem/") + child);
        }
        root = uibattletest::BuildPartTree("shopDes", paths);
        board = root->gameObject()->AddComponent<UI::UIShopPriceDesView>();
        board->InitCom();
        ServerTimeUtil::Instance().SetLocalClock([this] { return now; });
    }
    // The board closes while the fake clock and the state still stand. The clock's lambda captures
    // this fixture, so it has to be removed before the fixture goes away.
    void TearDown() override {
        board->OnClose();
        ServerTimeUtil::Instance().SetLocalClock({});
        StarPortScreensTest::TearDown();
    }
    // Records {shop row, price, port}; a reply as the battle server's handler stores it.
    void Reply(const std::vector<std::vector<std::int32_t>>& records, std::int64_t nextRefreshTime) {
        State().ShopItemInfos.clear();
        for (const auto& r : records) {
            pb::ProtoStarPortShowItemInfo info;
            info.SetShopItemId(r[0]);
            info.SetPrice(r[1]);
            info.SetStarPortId(r[2]);
            State().ShopItemInfos.push_back(info);
        }
        State().NextRefreshTime = nextRefreshTime;
        // The event comes last because the board reads the records and the refresh time when it
        // handles it.
        GameEventCenter::Instance().Post(GameEventID::RefreshProtShopDesShow);
    }
    // Each row as "port/price" with "+" when shown and "h" on a head row.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : board->lists) {
            // Hidden rows are listed as well, so a test sees folded rows and what surplus rows
            // still hold.
            rows.push_back(row->m_txt_prot->text() + "/" + row->m_txt_price->text() +
                           (row->gameObject()->activeSelf() ? "+" : "") + (row->m_isMain ? "h" : ""));
        }
        return rows;
    }
    static float Arrow(UI::UIShopPriceDesItem* row) {
        return row->m_img_openOrClose->transform()->localEulerAngles().z;
    }

    engine::Transform* root = nullptr;
    UI::UIShopPriceDesView* board = nullptr;
    std::int64_t now = 1000000;
};

TEST_F(PriceBoardTest, GroupsPutTheDearestPortFirstAndFoldTheOthers) {
    // Good A is sold by shop row 11, good B by 12; ports 1-3.
    Reply({{11, 120, 1}, {11, 150, 2}, {12, 80, 3}}, now + 60000);
    // Port 2 asks 150 against 120 at port 1, so it heads good A although its record came second;
    // good B's only record is its own head.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"T:702/150+h", "T:701/120", "T:703/80+h"}));
    UI::UIShopPriceDesItem* head = board->lists[0].get();
    // The arrow stands at 270 degrees while the group is folded and at 90 while it is open.
    EXPECT_FLOAT_EQ(Arrow(head), 270.0f);
    head->OnClickOpenOrClose();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"T:702/150+h", "T:701/120+", "T:703/80+h"}));
    EXPECT_FLOAT_EQ(Arrow(head), 90.0f);
    head->OnClickOpenOrClose();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"T:702/150+h", "T:701/120", "T:703/80+h"}));
    EXPECT_FLOAT_EQ(Arrow(head), 270.0f);
}

TEST_F(PriceBoardTest, ARebuildWithFewerRecordsDisablesTheSurplusRows) {
    Reply({{11, 120, 1}, {11, 150, 2}, {12, 80, 3}}, now + 60000);
    Reply({{12, 90, 1}}, now + 60000);
    ASSERT_EQ(board->lists.size(), 3u);
    // The first row is reused for the new record; the other two keep their old texts and head mark
    // and are only hidden.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"T:701/90+h", "T:701/120", "T:703/80h"}));
    EXPECT_FALSE(board->lists[1]->m_isEnable);
    // Unfolding good A by event must skip the leftover row, which still carries that good from the
    // first reply.
    GameEventCenter::Instance().Post(GameEventID::RefreshProtShopOpenOrCloseShow, true, 101);
    EXPECT_FALSE(board->lists[1]->gameObject()->activeSelf()) << "a disabled row of good A stays hidden";
}

TEST_F(PriceBoardTest, WithoutAnyReplyTheBoardIsEmptyAndLogged) {
    Reply({{11, 120, 1}}, now + 60000);
    State().ShopItemInfos.clear();
    State().NextRefreshTime = 0;
    log->Reset();
    // Unlike a shorter reply, which keeps the surplus rows, no records and no refresh time empty
    // the list altogether.
    board->SetShopDesDataInfo();
    EXPECT_TRUE(board->lists.empty());
    EXPECT_TRUE(AnyContains(log->Errors(), "空数据"));
}

TEST_F(PriceBoardTest, TheClockShowsTheTimeOfDayInUtc8AndAsksOnceASecondUntilTheTimeIsAhead) {
    // Ten frames make 2.5 s, enough for two whole seconds of polling. A refresh time of zero reads
    // as 08:00:00 in UTC+8.
    for (int i = 0; i < 10; ++i) engine::Engine::Frame(0.25f);
    EXPECT_EQ(TextAt(root, "txt_time"), "商品需求将在08:00:00后变化");
    EXPECT_EQ(sent->All<pb::C2SGetStarPortShopItemInfo>().size(), 2u) << "at 1 s and at 2 s";
    // 1000000 + 3600000 + 61000 ms is 4661 s, or 01:17:41 UTC, shown eight hours later as
    // 09:17:41. Being ahead of the clock, it also stops the requests for the next 2 s.
    State().NextRefreshTime = now + 3600000 + 61000;
    for (int i = 0; i < 8; ++i) engine::Engine::Frame(0.25f);
    EXPECT_EQ(sent->All<pb::C2SGetStarPortShopItemInfo>().size(), 2u);
    EXPECT_EQ(TextAt(root, "txt_time"), "商品需求将在09:17:41后变化");
    // A time just before the epoch wraps to the previous second instead of giving a negative part.
    EXPECT_EQ(UI::UIShopPriceDesView::TimeOfDayUtc8(-1), "07:59:59");
}

}  // namespace
}  // namespace game::testing
