/*
 * Checks the guide's card selection: which cards a step offers, how a pick is stored, and how a
 * stored pick disables cards when the step is shown again. A test builds the pop from a part tree,
 * fills it from a guide config row and calls the click handler directly. Picks live in the guide
 * manager under a key made of a prefix, the step's trigger type and its parameter text. The
 * manager outlives the pops, which lets a second pop see the first one's pick, and so the fixture
 * clears it before and after each test.
 */
#include <vector>

#include "battle/core/BattleGuideMgr.h"
#include "config/tables/CSVBattleGuideConfig.h"
#include "config/tables/CSVCardConfig_N.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/GuildeSelectPop.h"

namespace uibattletest {
namespace {

using game::EBattleGuideTriggerType;

class GuildeSelectPopTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        game::BattleGuideMgr::Instance().Clear();
        Load<game::CSV::CSVCardConfig_N>(
            "{ [101] = Row{ ID = 101, Name = 100, Icon = '' }, [102] = Row{ ID = 102, Name = 100 },"
            "  [1012] = Row{ ID = 1012 }, [1000001] = Row{ ID = 1000001 } }");
        // A parameter lists the card ids separated by #. Rows 1 and 2 have trigger type 1; row 3
        // has type 4, which the pop cannot parse.
        Load<game::CSV::CSVBattleGuideConfig>(
            "{ [1] = Row{ ID = 1, TriggerType = 1, TriggerParam = '101#102' },"
            "  [2] = Row{ ID = 2, TriggerType = 1, TriggerParam = '1012#101' },"
            "  [3] = Row{ ID = 3, TriggerType = 4, TriggerParam = '1000001#5' } }");
    }
    void TearDown() override {
        game::BattleGuideMgr::Instance().Clear();
        BattleScreenTest::TearDown();
    }

    // Each call gives a new pop with no cards of its own, so what carries over between two pops
    // comes from the manager. The card part is the template, and the layout receives the cards.
    UI::GuildeSelectPop* MakePop() {
        engine::Transform* root = BuildPartTree(
            "pop", {"layout", "!card:GuideSelectItem", "card/btn_Item:Button,Image", "card/text_Name:Text",
                    "card/cg_Item:CanvasGroup", "card/go_GreenBg", "card/go_YellowBg",
                    ":GuildeSelectPop={\"com_GuideSelectItem\": {\"object\": \"card\"}, "
                    "\"hlg_Layout\": {\"object\": \"layout\"}}"});
        return root->GetComponent<UI::GuildeSelectPop>();
    }
    // Takes the trigger type from the config row itself, so the stored key follows that row.
    void Fill(UI::GuildeSelectPop* pop, int32_t guideId, std::function<void()> done = {}) {
        const auto row = game::CSV::CSVBattleGuideConfig::Get(guideId);
        pop->SetGuideData(static_cast<EBattleGuideTriggerType>(row->iTriggerType), *row, std::move(done));
    }
    // The ids of the cards and whether each is enabled.
    static std::vector<std::pair<int32_t, bool>> Cards(UI::GuildeSelectPop* pop) {
        std::vector<std::pair<int32_t, bool>> cards;
        for (const auto& item : pop->Items()) {
            cards.push_back({item->ItemParam(),
                             item->transform()->Find("btn_Item")->GetComponent<engine::Button>()->interactable()});
        }
        return cards;
    }
    // Holds for trigger type 1 only; a step of another type has its own number in the middle.
    static std::string Key(const std::string& param) {
        return game::BattleGuideMgr::BattleGuideCachePrefix() + "_1_" + param;
    }
};

TEST_F(GuildeSelectPopTest, APickIsKeptAsTextAndDisablesThatCardWhenTheStepShowsAgain) {
    UI::GuildeSelectPop* pop = MakePop();
    int completed = 0;
    Fill(pop, 1, [&] { ++completed; });
    EXPECT_EQ(Cards(pop), (std::vector<std::pair<int32_t, bool>>{{101, true}, {102, true}}));
    pop->OnItemClickHandler(101);
    EXPECT_EQ(completed, 1);
    // The pick is stored as # followed by the id, under the key with the full parameter text.
    EXPECT_EQ(game::BattleGuideMgr::Instance().GetPrefsByKey(Key("101#102")), "#101");
    // Card 101 has an empty icon path, which is logged but stops neither the card nor the pick.
    EXPECT_TRUE(AnyLogHolds("当前配置的图标路径为空:  itemParam  101"));

    UI::GuildeSelectPop* again = MakePop();
    Fill(again, 1);
    EXPECT_EQ(Cards(again), (std::vector<std::pair<int32_t, bool>>{{101, false}, {102, true}}));
    const auto* group = again->Items()[0]->transform()->Find("cg_Item")->GetComponent<engine::CanvasGroup>();
    // A picked card stays visible but dimmed, besides no longer being clickable.
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
}

TEST_F(GuildeSelectPopTest, ThePickedTestIsASubstringTestOnTheStoredText) {
    // Writes a stored pick directly, without a click. Only 1012 was picked, but its text also
    // contains 101, so both cards come out disabled.
    game::BattleGuideMgr::Instance().SetPrefsData(Key("1012#101"), "#1012");
    UI::GuildeSelectPop* pop = MakePop();
    Fill(pop, 2);
    EXPECT_EQ(Cards(pop), (std::vector<std::pair<int32_t, bool>>{{1012, false}, {101, false}}));
}

TEST_F(GuildeSelectPopTest, AnUnknownStepTypeShowsCardsWithoutTextsAndStillRecordsThePick) {
    UI::GuildeSelectPop* pop = MakePop();
    int completed = 0;
    Fill(pop, 3, [&] { ++completed; });
    EXPECT_TRUE(AnyLogHolds("未知的解析类型!!!"));
    // The ids are still split for an unknown type, so 1000001 and 5 each get a card, though 5 has
    // no row in the card table.
    ASSERT_EQ(pop->Items().size(), 2u);
    engine::Transform* yellow = pop->Items()[0]->transform();
    // Here the background is the only difference between the two: yellow for 1000001 and green for
    // 5.
    EXPECT_TRUE(yellow->Find("go_YellowBg")->gameObject()->activeSelf());
    EXPECT_FALSE(yellow->Find("go_GreenBg")->gameObject()->activeSelf());
    EXPECT_TRUE(pop->Items()[1]->transform()->Find("go_GreenBg")->gameObject()->activeSelf());
    pop->OnItemClickHandler(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(
        game::BattleGuideMgr::Instance().GetPrefsByKey(game::BattleGuideMgr::BattleGuideCachePrefix() + "_4_1000001#5"),
        "#5");
}

}  // namespace
}  // namespace uibattletest
