/*
 * Checks the row of enemy ships at the top of the PVP screen, from the start of a battle to the
 * disposal of the panel. The fixture scripts the ships before the battle starts, and the panel is
 * opened after it and makes one item per enemy ship. The tests then post ship events through the
 * shared event center, as the battle would, and read the fills and marks on the copied nodes.
 * Handler counts taken around the panel's life show that its items let go of those events.
 */
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IFighter.h"
#include "config/tables/CSVAirShipConfig.h"
#include "core/events/GameEventCenter.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIAirShipView.h"
#include "ui/battle/UIPVPTopHudPart.h"
#include "ui/battle/UITopBasePanel.h"

namespace uibattletest {
namespace {

using game::EFactionType;
using game::GameEventID;

// Child 0 of this node is the hidden item template, and the copies for the ships follow it.
constexpr const char* kLayout = "panel/topPanel/PVPHud/airShipRect/Viewport/airshipParent";

// A PVP battle against three enemy ships of 1000 hp and 400 shield.
class PvpHudTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
        script.AddShip(EFactionType::Defense, 0, 1000, 0, kOwnPlayer);
        // The 1000 hp and 400 shield are the divisors behind the fill amounts expected below.
        for (int32_t slot = 0; slot < 3; ++slot) script.AddShip(EFactionType::Attacker, slot, 1000, 400, 9);
        script.data->EnemyPlayerName = "Rival";
    }

    // Whatever a test changes in the script data has to be set before this call, since the battle
    // and the panel are both built here.
    UI::UIAirShipView* Start() {
        StartPvp(game::EPVPBattleType::PVP);
        return OpenPanel();
    }

    // The pointers are borrowed from the part and die with the panel. If the top part is not the
    // PVP one the list is empty, so a size check or at() fails cleanly and no null is followed.
    static std::vector<const UI::UIPVPTopHudItem*> Items(UI::UIAirShipView* panel) {
        std::vector<const UI::UIPVPTopHudItem*> items;
        auto* part = dynamic_cast<const UI::UIPVPTopHudPart*>(panel->TopPanel()->TopHudPart());
        if (part == nullptr) return items;
        for (const auto& item : part->Items()) items.push_back(item.get());
        return items;
    }

    // The copies under the layout, after the item template.
    static engine::Transform* Copy(UI::UIAirShipView* panel, int32_t index) {
        return Node(panel, kLayout)->GetChild(index + 1);
    }
    static bool Shown(engine::Transform* copy, const char* child) {
        return copy->Find(child)->gameObject()->activeSelf();
    }
    static float Fill(engine::Transform* copy, const char* child) {
        return copy->Find(child)->GetComponent<engine::Image>()->fillAmount();
    }

    static int Handlers(GameEventID id) { return game::GameEventCenter::Instance().HandlerCount(id); }
};

TEST_F(PvpHudTest, EachEnemyShipGetsAnItemWithASeparatorExceptTheLast) {
    UI::UIAirShipView* panel = Start();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Node(panel, "panel/topPanel/PVPHud")->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(panel, "panel/topPanel/PVPHud/targetNameTex"), "Rival");
    // The expected ships come from the battle's own collection, so the loop below also checks that
    // the items keep its order.
    game::ListRecycle<game::IFighter*> enemies;
    Mgr().GetFighterLogicCollection()->GetFightersByTypes(EFactionType::Attacker, game::EFighterType::AirShip, enemies);
    const std::vector<const UI::UIPVPTopHudItem*> items = Items(panel);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(enemies.Count(), 3);
    // One template and three copies.
    ASSERT_EQ(Node(panel, kLayout)->childCount(), 4);
    EXPECT_FALSE(Node(panel, kLayout)->GetChild(0)->gameObject()->activeSelf()) << "the template stays hidden";
    for (int32_t i = 0; i < 3; ++i) {
        engine::Transform* copy = Copy(panel, i);
        EXPECT_EQ(items[i]->AirshipSrl(), enemies[i]->Srl());
        EXPECT_TRUE(copy->gameObject()->activeSelf());
        // Copies 0 and 1 carry the separator, and copy 2, the last, does not.
        EXPECT_EQ(Shown(copy, "line"), i < 2) << i;
        // The shield silhouette covers the ship at the start.
        EXPECT_FALSE(Shown(copy, "airshipHpFillAmount")) << i;
        EXPECT_FLOAT_EQ(Fill(copy, "airshipShieldFillAmount"), 1.0f);
    }
}

TEST_F(PvpHudTest, AShipLosingItsShieldShowsItsHpSilhouetteThenItsDeadMark) {
    UI::UIAirShipView* panel = Start();
    // The middle ship is used, so an item that reacted to a neighbour's event would be noticed.
    const uint32_t srl = Items(panel).at(1)->AirshipSrl();
    engine::Transform* copy = Copy(panel, 1);
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    // 100 of 400 shield gives a fill of 0.25.
    events.Post(GameEventID::AirShipShieldChanged, srl, int32_t{100});
    EXPECT_FLOAT_EQ(Fill(copy, "airshipShieldFillAmount"), 0.25f);
    // At zero shield the two silhouettes change places: the hp one is shown and the shield one
    // hidden.
    events.Post(GameEventID::AirShipShieldChanged, srl, int32_t{0});
    EXPECT_TRUE(Shown(copy, "airshipHpFillAmount"));
    EXPECT_FALSE(Shown(copy, "airshipShieldFillAmount"));
    // 250 of 1000 hp gives 0.25. The ship is still alive, so the dead mark stays off.
    events.Post(GameEventID::AirShipHpChanged, srl, int32_t{250});
    EXPECT_FLOAT_EQ(Fill(copy, "airshipHpFillAmount"), 0.25f);
    EXPECT_FALSE(Shown(copy, "deadImg"));
    // Another ship's events leave this item as it is.
    events.Post(GameEventID::AirShipHpChanged, Items(panel).at(0)->AirshipSrl(), int32_t{0});
    EXPECT_FALSE(Shown(copy, "deadImg"));
    EXPECT_FLOAT_EQ(Fill(copy, "airshipHpFillAmount"), 0.25f);
    // Hp below zero is drawn as an empty fill, not a negative one, and counts as dead.
    events.Post(GameEventID::AirShipHpChanged, srl, int32_t{-30});
    EXPECT_FLOAT_EQ(Fill(copy, "airshipHpFillAmount"), 0.0f);
    EXPECT_TRUE(Shown(copy, "deadImg"));
    // A new maximum reads the ship again and hides the hp silhouette.
    events.Post(GameEventID::AirShipMaxHpChanged, srl, int32_t{2000});
    EXPECT_FALSE(Shown(copy, "airshipHpFillAmount"));
    // A full fill, where 1000 / 2000 would be 0.5, shows that the value carried by the event is
    // not used as the divisor.
    EXPECT_FLOAT_EQ(Fill(copy, "airshipHpFillAmount"), 1.0f);
}

TEST_F(PvpHudTest, TheShipsSilhouetteLoadsOntoBothFills) {
    StartPvp(game::EPVPBattleType::PVP);
    std::string rows = game::battletest::kShipRows;
    // The 9 is the length of "Id = 100,", so the first match is swapped for itself plus the
    // silhouette's path. If the shared rows stop containing that text, find returns npos and
    // replace throws.
    rows.replace(rows.find("Id = 100,"), 9, "Id = 100, BattleShadow2 = 'UI/Icons/star.png',");
    Load<game::CSV::CSVAirShipConfig>(rows);
    // The panel is opened only after the changed rows are loaded, because its items look up the
    // silhouette when they are built.
    UI::UIAirShipView* panel = OpenPanel();
    engine::Transform* copy = Copy(panel, 0);
    auto sprite = [&](const char* child) { return copy->Find(child)->GetComponent<engine::Image>()->sprite(); };
    // The sprite arrives some frames later. Waiting for a non-null one first keeps the comparison
    // below from passing on two nulls.
    ASSERT_TRUE(PumpUntil([&] { return sprite("airshipShieldFillAmount") != nullptr; }));
    EXPECT_EQ(sprite("airshipHpFillAmount"), sprite("airshipShieldFillAmount"));
}

TEST_F(PvpHudTest, ARobotOpponentsNameIsTheLanguageTextOfItsId) {
    // With a robot id set, the opponent's name is read as a text id.
    script.data->EnemyRoboId = 5;
    const struct {
        const char* name;
        const char* shown;
        int errors;
    } cases[] = {{"100", "line", 0}, {"12abc", "12abc", 1}};
    // "100" is a whole number and gives the text "line" without an error. "12abc" only begins with
    // digits, so it is shown unchanged and logged once.
    for (const auto& c : cases) {
        script.data->EnemyPlayerName = c.name;
        UI::UIAirShipView* panel = Start();
        EXPECT_EQ(TextOf(panel, "panel/topPanel/PVPHud/targetNameTex"), c.shown) << c.name;
        EXPECT_EQ(Logged("robot opponent"), c.errors) << c.name;
        // The panel goes before the battle it shows, and both must be gone before the next pass
        // calls Start again.
        DisposePanel();
        Mgr().DisposeBattle(false);
        Frame();
    }
}

TEST_F(PvpHudTest, DisposingThePanelRemovesEveryItemsHandlers) {
    const GameEventID events[] = {GameEventID::AirShipHpChanged, GameEventID::AirShipShieldChanged,
                                  GameEventID::AirShipMaxHpChanged, GameEventID::AirShipMaxShieldChanged};
    StartPvp(game::EPVPBattleType::PVP);
    // Counted after the battle starts and before the panel opens, so handlers of the battle itself
    // are part of the baseline and only the panel's make a difference.
    std::vector<int> before;
    for (GameEventID id : events) before.push_back(Handlers(id));
    OpenPanel();
    // Index 3 is the max shield event in the list above, and each of the three items adds one
    // handler to it. Without this check the test would also pass if the items never registered.
    EXPECT_EQ(Handlers(GameEventID::AirShipMaxShieldChanged), before[3] + 3);
    DisposePanel();
    for (std::size_t i = 0; i < std::size(events); ++i)
        EXPECT_EQ(Handlers(events[i]), before[i]) << game::ToText(events[i]);
}

}  // namespace
}  // namespace uibattletest
