// The item drop panel: icons fly from a point to the target of their item and go back to
// their pool, the targets by item id and by item type, the cruise-reward button.

#include "config/tables/CSVItemNewConfig.h"
#include "platform/engine/Time.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Tween.h"
#include "tests/battle/TableRows.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/ItemDropPanel.h"

namespace uitest {
namespace {

using engine::Vector3;
using UI::ItemDropPanel;

// Drops items from a point, runs time past their flights and compares where the icons end with the
// panel's target slots. SetUp serves the sample prefab and three item rows, and Load() must run
// before a drop can fly, because the targets come with the panel. Flying and idle icons alike stay
// children of the panel, so Copies() counts the icons ever made, while the pools show which are
// idle. Icons are pooled by item id, effects in one common pool.
constexpr const char* kPanelPath = "UI/Prefabs/ItemDrop/ItemDropPanel.prefab";

class ItemDropPanelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi({{kPanelPath, game::testsupport::ReadFile(kSampleAssets / kPanelPath)}});
        // Item 50 has a type with a target and item 51 a type without one, for the two outcomes of
        // ShowItem.
        game::battletest::LoadTableRows<game::CSV::CSVItemNewConfig>(
            lua,
            "{ [1] = Row{ ItemID = 1, IconPath = 'UI/Icons/star.png', ItemType = 3 },"
            "  [50] = Row{ ItemID = 50, ItemType = 7 }, [51] = Row{ ItemID = 51, ItemType = 2 } }");
    }

    static ItemDropPanel& Panel() { return ItemDropPanel::Instance(); }
    // A failed ASSERT returns from Load alone, so the calling test would still run on.
    static void Load() {
        Panel().InitDropPanel();
        ASSERT_TRUE(PumpUntil([] { return Panel().IsLoaded(); }));
    }
    // The icons made so far: the panel's children after the template's own eleven.
    static int32_t Copies() { return Panel().m_rect->childCount() - 11; }
    // `n` counts from 1, so Target(1) reads pos[0]; 0 would wrap round to a huge index.
    static Vector3 Target(int32_t n) { return Panel().pos[static_cast<std::size_t>(n - 1)]->position(); }
    // Past every flight (the scatter lasts 2 s, the flights end by 2.3 s).
    static void RunFlights() { Frames(30, 0.1f); }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    lua::State lua;
};

TEST_F(ItemDropPanelTest, IconsFlyToTheTargetOfTheirItemAndArePooledForTheNextShow) {
    Load();
    Panel().ShowDropItem(100.0f, 100.0f, 1, 3);
    ASSERT_EQ(Copies(), 3);
    RunFlights();
    const std::vector<engine::Ref<engine::Image>>* idle = Panel().m_itemPool.Find(1);
    ASSERT_NE(idle, nullptr);
    ASSERT_EQ(idle->size(), 3u);
    for (const auto& icon : *idle) {
        ExpectNear(icon->transform()->position(), Target(1));
        EXPECT_EQ(icon->transform()->localScale(), Vector3(0.0f, 0.0f, 0.0f));
    }
    Panel().ShowDropItem(100.0f, 100.0f, 1, 3);
    // The second show takes its three icons out of the pool. Had it made new ones, the count would
    // be 6.
    EXPECT_EQ(Copies(), 3);
    EXPECT_TRUE(Panel().m_itemPool.Find(1)->empty());
    RunFlights();
    EXPECT_EQ(Panel().m_itemPool.Find(1)->size(), 3u);
}

TEST_F(ItemDropPanelTest, AnIconBackInItsPoolIsNoLongerMovedByItsBurst) {
    Load();
    const float shown = engine::Time::time();
    Panel().ShowDropItem(0.0f, 0.0f, 1, 1);
    ASSERT_TRUE(PumpUntil([] {
        const auto* idle = Panel().m_itemPool.Find(1);
        return idle != nullptr && idle->size() == 1;
    }));
    // The flight ends at 1.8 s, before the 2 s scatter would.
    EXPECT_LT(engine::Time::time() - shown, 2.0f);
    // KillAll answers how many tweens it ended. Zero means the scatter was already stopped when
    // the icon was pooled; a leftover one would go on moving an icon that is idle or shown again.
    EXPECT_EQ(tween::Tween::KillAll(Panel().m_itemPool.Find(1)->front()->transform()), 0);
}

TEST_F(ItemDropPanelTest, AnItemShownByTypeFliesToItsTypesTargetAndAnUnknownTargetIsLogged) {
    // Item 1 does have a target, but the panel is not loaded yet, so the lookup fails and is
    // logged.
    Panel().ShowDropItem(0.0f, 0.0f, 1, 2);
    EXPECT_EQ(Logged("掉落奖励的目标位置不存在:1"), 1);
    Load();
    Panel().ShowItem(0.0f, 0.0f, 50);
    ASSERT_EQ(Copies(), 1);
    RunFlights();
    ExpectNear(Panel().m_itemPool.Find(50)->front()->transform()->position(), Target(7));
    Panel().ShowItem(0.0f, 0.0f, 51);
    // ShowDropItem looks up by item id and finds nothing for 7, although ShowItem has just reached
    // slot 7 through item 50's type.
    Panel().ShowDropItem(0.0f, 0.0f, 7, 1);
    EXPECT_EQ(Logged("掉落奖励的目标位置不存在:51"), 1);
    EXPECT_EQ(Logged("掉落奖励的目标位置不存在:7"), 1);
    // A count of 0 makes no icon, and the two failed lookups made none either, so the one copy is
    // still that of item 50.
    Panel().ShowDropItem(0.0f, 0.0f, 1, 0);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(ItemDropPanelTest, WithoutACruiseButtonTheDropsFlyToTheFallbackEvenAfterOneAppears) {
    Load();
    Panel().ShowMonsterDeathDropItem(0.0f, 0.0f, 1, 1);
    // The button appears between the two drops. A fresh search on the second would send that icon
    // to (5, 6), so both ending at the fallback shows that the first result, even an empty one, is
    // kept.
    engine::GameObject::Create("btn_CruiseReward")->transform()->SetPosition(Vector3(5.0f, 6.0f, 0.0f));
    Panel().ShowMonsterDeathDropItem(0.0f, 0.0f, 1, 1);
    RunFlights();
    for (const auto& icon : *Panel().m_itemPool.Find(1))
        ExpectNear(icon->transform()->position(), {-1999.5f, -1999.28f, 0.0f});
}

TEST_F(ItemDropPanelTest, TheEffectBurstsToPos3AndASecondLoadChangesNothing) {
    Load();
    Panel().InitDropPanel();
    // Gives a second load, if one had been started, some frames to add another panel to the layer.
    Frames(3);
    EXPECT_EQ(game::UIRoot::GetInstance()->transform()->Find("GuideLayer")->childCount(), 1);
    Panel().ShowEffectItem(0.0f, 0.0f, 2);
    EXPECT_EQ(Copies(), 2);
    RunFlights();
    ASSERT_EQ(Panel().m_itemEffectPool.size(), 2u);
    // Both effects go to slot 3 whatever their start point.
    for (const auto& effect : Panel().m_itemEffectPool) ExpectNear(effect->position(), Target(3));
}

}  // namespace
}  // namespace uitest
