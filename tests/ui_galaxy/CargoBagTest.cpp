// The cargo bag: cells per tab with at least 16, the load line, locked cells, and the
// licence entries of each type in reverse table order.

#include <string>
#include <vector>

#include "config/tables/CSVLicenceConfig.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"
#include "ui/galaxy/UIGalaxyBag.h"

namespace game::testing {
namespace {

// Puts the bag component on a hand-built tree holding one cell and one licence entry, which the
// bag multiplies. The tests fill the own player's cargo and licences first and then call Init and
// Show.
class CargoBagTest : public StarPortScreensTest {
protected:
    void SetUp() override {
        StarPortScreensTest::SetUp();
        root = uibattletest::BuildPartTree(
            "galaxyBag",
            {"panel/btn_all/img_noSelect:Image", "panel/btn_shop/img_noSelect:Image",
             "panel/btn_ore/img_noSelect:Image", "panel/bagList/Viewport/bagParent/bagItem/img_icon:Image",
             "panel/bagList/Viewport/bagParent/bagItem/img_noUse:Image",
             "panel/bagList/Viewport/bagParent/bagItem/txt_num:Text",
             "panel/licenceList/Viewport/licenceParent/licenceItem/txt_lv:Text={\"text\": \"template\"}",
             "panel/licenceList/Viewport/licenceParent/licenceItem/txt_residueDes:Text",
             "panel/licenceList/Viewport/licenceParent/licenceItem/txt_residue:Text",
             "panel/licenceList/Viewport/licenceParent/licenceItem/img_icon:Image", "panel/txt_load:Text"});
        bag = root->gameObject()->AddComponent<UI::UIGalaxyBag>();
        // Types 1, 2 and 3 are the trade, mining and plunder licences. The first number of Param
        // is the limit shown after the slash, so '30;5' gives 30.
        Load<CSV::CSVLicenceConfig>(
            "{ [1] = Row{ ID = 1, Type = 1, Level = 1, Param = '30;5' },"
            "  [2] = Row{ ID = 2, Type = 1, Level = 2, Param = '40' },"
            "  [3] = Row{ ID = 3, Type = 2, Level = 1, Param = '8' },"
            "  [4] = Row{ ID = 4, Type = 3, Level = 3, Param = '2' } }");
        world.maxLoad = 100;
    }
    // Items shown and empty cells among the shown cells.
    std::pair<int, int> Cells() {
        int items = 0;
        int empty = 0;
        // Cells hidden by a tab stay in the list, so they are skipped here. An item id of -1 marks
        // a shown cell without an item.
        for (const auto& cell : bag->bagList) {
            if (!cell->gameObject()->activeSelf()) continue;
            (cell->m_itemID == -1 ? empty : items)++;
        }
        return {items, empty};
    }
    // The index counts children in the layout, which run in the opposite order to licenceList.
    UI::UIGalaxyLicenceItem* EntryAt(std::int32_t layoutIndex) {
        engine::Transform* parent = root->Find("panel/licenceList/Viewport/licenceParent");
        return parent->GetChild(layoutIndex)->GetComponent<UI::UIGalaxyLicenceItem>();
    }

    engine::Transform* root = nullptr;
    UI::UIGalaxyBag* bag = nullptr;
};

// Show starts on the shop tab, so the three goods leave 13 of 16 cells empty and the two ores are
// not counted.
TEST_F(CargoBagTest, EachTabShowsItsItemsAndFillsSixteenCells) {
    for (std::int32_t good : {101, 102, 103}) Carry(good, 1, 1);
    for (std::int32_t ore : {201, 202}) Carry(ore, 1, 1);
    bag->Init();
    bag->Show();
    EXPECT_EQ(Cells(), std::make_pair(3, 13));
    // Despite its name, this object is active while its tab is the chosen one, and it goes off
    // when another tab is clicked.
    EXPECT_TRUE(bag->m_btnShopNoSelect->gameObject()->activeSelf());
    bag->OnClickOre();
    EXPECT_EQ(Cells(), std::make_pair(2, 14));
    EXPECT_FALSE(bag->m_btnShopNoSelect->gameObject()->activeSelf());
    bag->OnClickAll();
    EXPECT_EQ(Cells(), std::make_pair(5, 11));
    EXPECT_TRUE(bag->m_btnAllNoSelect->gameObject()->activeSelf());
}

TEST_F(CargoBagTest, MoreItemsThanSixteenMakeMoreCellsAndAFilterHidesThem) {
    // The same good carried twenty times takes twenty cells, as equal ids are not merged. The
    // single ore is left out on the shop tab, which makes 20 cells and not 21.
    for (int i = 0; i < 20; ++i) Carry(101, 1, 1);
    Carry(201, 1, 1);
    bag->Init();
    bag->Show();
    EXPECT_EQ(bag->bagList.size(), 20u);
    EXPECT_EQ(Cells(), std::make_pair(20, 0));
    bag->OnClickOre();
    EXPECT_EQ(Cells(), std::make_pair(1, 15));
    // The ore tab needs only 16 cells. The four extra ones are switched off and remain in the
    // list.
    for (std::size_t i = 16; i < 20; ++i) EXPECT_FALSE(bag->bagList[i]->gameObject()->activeSelf()) << i;
}

TEST_F(CargoBagTest, TheLoadLineTurnsRedOnlyAboveTheCapacity) {
    struct Case {
        std::int32_t cnt;
        std::int32_t load;
        const char* line;
    };
    // The load is count times unit load: 60 * 2 = 120 is over 100 and red, while 50 * 2 = 100 just
    // fits and stays plain. 100000 * 100000 does not fit in 32 bits and is shown as the largest
    // int32.
    for (const Case& c : std::vector<Case>{{60, 2, "载重:<color=#FF0000>120/100</color>"},
                                           {50, 2, "载重:100/100"},
                                           {100000, 100000, "载重:<color=#FF0000>2147483647/100</color>"}}) {
        // Each case starts from an empty cargo, or the loads of the earlier cases would add up.
        own->bagItems().clear();
        Carry(101, c.cnt, c.load);
        bag->Init();
        bag->Show();
        EXPECT_EQ(TextAt(root, "panel/txt_load"), c.line);
        bag->Close();
    }
}

TEST_F(CargoBagTest, ALockedCellIsMarkedAndStillShowsItsTips) {
    // The last argument false makes the item locked. The count of 120000 is shown in units of ten
    // thousand, as 12万.
    Carry(101, 120000, 1, false);
    std::vector<std::int32_t> tips;
    // The handler holds a reference to the local list, so it is emptied again at the end of the
    // test.
    Gameplay::CSCalLuaEventCenter::Instance().showItemTips = [&tips](std::int32_t id, float, float, float, float) {
        tips.push_back(id);
    };
    bag->Init();
    bag->Show();
    UI::UIGalaxyBagItem* cell = bag->bagList[0].get();
    EXPECT_TRUE(cell->m_img_noUse->gameObject()->activeSelf());
    EXPECT_EQ(cell->m_txt_num->text(), "12万");
    cell->OnClick();
    // The second cell is empty, so clicking it must ask for no tips and the list keeps its single
    // id.
    bag->bagList[1]->OnClick();
    EXPECT_EQ(tips, (std::vector<std::int32_t>{101}));
    Gameplay::CSCalLuaEventCenter::Instance().showItemTips = {};
}

TEST_F(CargoBagTest, LicenceEntriesShowTheLevelsRowInReverseTableOrder) {
    // Three special cases in one set-up: trade level 0 is shown as level 1, mining level -1 leaves
    // its entry unfilled, and plunder level 3 uses the only row of its type.
    own->SetBuyLicenceLv(0);
    own->SetBuyLicenceCnt(12);
    own->SetMineLicenceLv(-1);
    own->SetBattleLicenceLv(3);
    own->SetBattleLicenceCnt(1);
    bag->Init();
    bag->Show();
    // There is one entry for each type and not for each row: the four rows cover three types,
    // because type 1 has two levels.
    ASSERT_EQ(bag->licenceList.size(), 3u);
    EXPECT_EQ(EntryAt(0), bag->licenceList[2].get()) << "plunder first in the layout";
    EXPECT_EQ(EntryAt(0)->m_txt_lv->text(), "掠夺许可证Lv.3");
    // The count held comes first, then the first number of the row's Param: one plunder licence
    // against the 2 of row 4.
    EXPECT_EQ(EntryAt(0)->m_txt_residue->text(), "1/2");
    EXPECT_EQ(EntryAt(1)->m_txt_lv->text(), "template") << "mining level -1 keeps the template";
    EXPECT_EQ(EntryAt(2)->m_txt_lv->text(), "贸易许可证Lv.1") << "trade level 0 shows level 1";
    EXPECT_EQ(EntryAt(2)->m_txt_residueDes->text(), "可购商品：");
    // Level 0 reads the row of level 1, so the limit is its 30 and not the 40 of level 2.
    EXPECT_EQ(EntryAt(2)->m_txt_residue->text(), "12/30");
}

}  // namespace
}  // namespace game::testing
