// The licence pop: its title, level and description lines, the drop chances listed by
// quality from a copy of the table's group, the experience bar, and browsing levels.

#include <string>
#include <vector>

#include "config/tables/CSVDropConfig.h"
#include "config/tables/CSVDropGroupConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"
#include "ui/galaxy/UIGalaxyLicencePop.h"

namespace game::testing {
namespace {

class LicencePopTest : public StarPortScreensTest {
protected:
    // Builds the tree, the component and the tables but opens nothing, so each test can choose its
    // licence and experience.
    void SetUp() override {
        StarPortScreensTest::SetUp();
        root = uibattletest::BuildPartTree(
            "galaxyLicencePop",
            {"bg/txt_titleName:Text", "bg/txt_licenceLv:Text", "bg/txt_lineNum:Text",
             "bg/desList/Viewport/desParent/desItem/txt_des:Text",
             "bg/oreList/Viewport/oreParent/oreItem/txt_name:Text",
             "bg/oreList/Viewport/oreParent/oreItem/txt_chance:Text", "bg/img_lineBg/img_line:Image"});
        pop = root->gameObject()->AddComponent<UI::UIGalaxyLicencePop>();
        // Mining licence levels 1-3 (level 2 drops group 9), a type-4 row.
        Load<CSV::CSVLicenceConfig>(
            "{ [21] = Row{ ID = 21, Type = 2, Level = 1, Exp = 100, Dec = {901} },"
            "  [22] = Row{ ID = 22, Type = 2, Level = 2, Exp = 120, Dec = {902, 903}, DropID = 5 },"
            "  [23] = Row{ ID = 23, Type = 2, Level = 3, Exp = 0 },"
            "  [40] = Row{ ID = 40, Type = 4, Level = 1, Exp = 10 } }");
        // The drops are found in three steps: licence 22 has DropID 5, drop row 5 names group 9,
        // and group 9 gathers the three rows below. Licences 21 and 23 have no DropID and so list
        // nothing.
        Load<CSV::CSVDropConfig>("{ [5] = Row{ id = 5, DropGroup = 9 } }");
        // Weights are ten-thousandths, so 2550 reads 25.5%, 10000 reads 100% and 1 reads 0.01%.
        // The rows are deliberately not in order of quality, or the sorting could not be seen.
        Load<CSV::CSVDropGroupConfig>(
            "{ [1] = Row{ id = 1, GroupId = 9, ItemId = 201, Quality = 3, Weight = 2550 },"
            "  [2] = Row{ id = 2, GroupId = 9, ItemId = 202, Quality = 1, Weight = 10000 },"
            "  [3] = Row{ id = 3, GroupId = 9, ItemId = 101, Quality = 2, Weight = 1 } }");
    }
    // The parameters are handed over first because the opening works from them: the licence row's
    // id, then the player's experience.
    void Open(std::int32_t id, std::int32_t exp) {
        pop->SetParam({id, exp});
        pop->Init();
        pop->Show();
    }
    // Reads each drop row as name and chance in the order shown, so one comparison covers both the
    // sorting and the texts.
    std::vector<std::string> Drops() {
        std::vector<std::string> drops;
        for (const auto& row : pop->m_oreList)
            drops.push_back(row->m_txt_name->text() + " " + row->m_txt_chance->text());
        return drops;
    }

    engine::Transform* root = nullptr;
    UI::UIGalaxyLicencePop* pop = nullptr;
};

TEST_F(LicencePopTest, TheDropsAreListedByQualityFromACopyWithTheirChances) {
    Open(22, 30);
    EXPECT_EQ(TextAt(root, "bg/txt_titleName"), "[挖矿许可证]");
    EXPECT_EQ(TextAt(root, "bg/txt_licenceLv"), "2级");
    ASSERT_EQ(pop->m_licenceList.size(), 2u);
    EXPECT_EQ(pop->m_licenceList[1]->m_txt_des->text(), "T:903");
    // Quality rises from 1 to 3, which puts item 202 first, then 101, then 201.
    EXPECT_EQ(Drops(), (std::vector<std::string>{"T:602 100%", "T:501 0.01%", "T:601 25.5%"}));
    // The table's group is shared by all its readers. Sorting it in place would change the order
    // for each later one, so the pop has to sort a copy.
    std::vector<std::int32_t> tableOrder;
    for (const auto& entry : *CSV::CSVDropGroupConfig::GetCfgByGroupID(9)) tableOrder.push_back(entry->iQuality);
    EXPECT_EQ(tableOrder, (std::vector<std::int32_t>{3, 1, 2})) << "the design table keeps its order";
}

TEST_F(LicencePopTest, TheBarKeepsTheExperienceOfTheOpeningWhileBrowsing) {
    Open(22, 30);
    // 30 of the 120 that level 2 asks for fills a quarter of the bar.
    EXPECT_FLOAT_EQ(pop->m_img_line->fillAmount(), 0.25f);
    EXPECT_EQ(TextAt(root, "bg/txt_lineNum"), "30/120");
    // Browsing changes the licence row and the drops but not the bar. Level 1 asks for 100 and
    // level 3 for 0, yet the text still reads 30/120 at the end.
    pop->OnClickLeft();
    EXPECT_EQ(pop->m_licenceCfg->iID, 21);
    EXPECT_TRUE(pop->m_oreList.empty()) << "no drop table at level 1";
    pop->OnClickLeft();
    EXPECT_EQ(pop->m_licenceCfg->iID, 21) << "nothing below level 1";
    pop->OnClickRight();
    pop->OnClickRight();
    EXPECT_EQ(pop->m_licenceCfg->iID, 23);
    // Row 40 follows in the table but is of type 4, so browsing must stop at 23 and not step on to
    // the next id.
    pop->OnClickRight();
    EXPECT_EQ(pop->m_licenceCfg->iID, 23) << "level 3 is the type's last";
    EXPECT_EQ(TextAt(root, "bg/txt_lineNum"), "30/120");
}

TEST_F(LicencePopTest, ALevelWithoutExperienceFillsNothingAndAnotherTypeKeepsTheTitle) {
    // Level 3 has Exp = 0, which can't serve as a divisor. The bar is expected to stay empty, and
    // an error is logged.
    Open(23, 30);
    EXPECT_FLOAT_EQ(pop->m_img_line->fillAmount(), 0.0f);
    EXPECT_FALSE(log->Errors().empty());
    // The pop is already initialised, so it is given new parameters and shown again without Init.
    // Type 4 brings no title of its own: the one from the first opening stays, while the level
    // text changes to 1.
    pop->SetParam({40, 5});
    pop->Show();
    pop->InitShow();
    EXPECT_EQ(TextAt(root, "bg/txt_titleName"), "[挖矿许可证]");
    EXPECT_EQ(TextAt(root, "bg/txt_licenceLv"), "1级");
}

}  // namespace
}  // namespace game::testing
