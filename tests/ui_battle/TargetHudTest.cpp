/*
 * Checks which target the bar at the top of the battle panel shows and how it follows that target.
 * The bar is filled once when the panel opens, from the ship or boss already there, and after that
 * it changes through posted events that carry the target's serial. State set before the panel
 * opens therefore tests the first fill, and posts made afterwards test the updates. An hp of 0
 * hides the bar.
 */
#include "config/tables/CSVLevelDataConfig.h"
#include "core/events/GameEventCenter.h"
#include "tests/ui_battle/TargetHudFixture.h"
#include "ui/battle/UIAirShipView.h"

namespace uibattletest {
namespace {

using game::GameEventID;

TEST_F(TargetHudTest, TheEnemyMainShipShowsInTheRefreshFormThenFollowsItsEventsInTheChangeForm) {
    // Set before the panel opens, so 500 of 1000 is read by the first fill and shown as 50%,
    // without a decimal.
    enemy->Hp = 500;
    UI::UIAirShipView* panel = StartWithDungeon(40);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* hud = Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject();
    ASSERT_TRUE(hud->activeSelf());
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "50%");
    EXPECT_EQ(Hud(panel, "shieldFill/infoTex"), "100%");
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    // The event carries the new hp and not a loss: 453 of 1000 is shown as 45.3%, with one
    // decimal.
    events.Post(GameEventID::AirShipHpChanged, enemy->Srl, int32_t{453});
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "45.3%");
    // A serial that is not the target's must leave the text as it was.
    events.Post(GameEventID::AirShipHpChanged, enemy->Srl + 1000, int32_t{1});
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "45.3%");
    // An empty shield alone keeps the bar up. Only the hp of 0 posted further down hides it.
    events.Post(GameEventID::AirShipShieldChanged, enemy->Srl, int32_t{0});
    EXPECT_EQ(Hud(panel, "shieldFill/infoTex"), "0%");
    EXPECT_TRUE(hud->activeSelf());
    events.Post(GameEventID::AirShipHpChanged, enemy->Srl, int32_t{0});
    EXPECT_FALSE(hud->activeSelf());
}

TEST_F(TargetHudTest, ADungeonThatDoesNotAskForTheBarShowsNoTarget) {
    UI::UIAirShipView* panel = StartWithDungeon(41);
    EXPECT_FALSE(Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject()->activeSelf());
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "");
}

TEST_F(TargetHudTest, ALevelWithoutAFreedomDungeonLogsAndShowsNoTarget) {
    UI::UIAirShipView* panel = StartWithDungeon(0);
    EXPECT_FALSE(Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject()->activeSelf());
    // Neither the data nor a level names a dungeon here, and that is logged once.
    EXPECT_EQ(Logged("FreeBattleId"), 1);
}

TEST_F(TargetHudTest, WithoutADungeonInTheDataTheLevelsOwnIsShown) {
    Load<game::CSV::CSVLevelDataConfig>("{ [601] = Row{ BarrierID = 601, FreeBattleId = 40 } }");
    // The data's own dungeon id stays 0, so the bar has to reach dungeon 40 through level row 601.
    // Nothing is logged, as a dungeon is found.
    script.data->DungeonID = 601;
    UI::UIAirShipView* panel = StartWithDungeon(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject()->activeSelf());
    EXPECT_EQ(Hud(panel, "shieldFill/infoTex"), "100%");
    EXPECT_EQ(Logged("FreeBattleId"), 0);
}

TEST_F(BossHudTest, ABossAtStartShowsItsBarsThenFollowsItsHpUntilItDies) {
    // The boss exists before the panel opens, so the bar must find it without any birth event.
    const uint32_t boss = SpawnBoss(50);
    ASSERT_NE(boss, 0u);
    UI::UIAirShipView* panel = OpenPanel();
    engine::GameObject* hud = Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject();
    ASSERT_TRUE(hud->activeSelf());
    EXPECT_EQ(Hud(panel, "targetNameTex"), "line");
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "50%");
    EXPECT_EQ(Hud(panel, "shieldFill/infoTex"), "100%");
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.Post(GameEventID::MonsterHpChanged, boss, int32_t{453});
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "45.3%");
    events.Post(GameEventID::MonsterShieldChanged, boss, int32_t{0});
    EXPECT_TRUE(hud->activeSelf());
    events.Post(GameEventID::MonsterHpChanged, boss, int32_t{0});
    EXPECT_FALSE(hud->activeSelf());
}

TEST_F(BossHudTest, ANewlyBornBossReplacesTheShownOne) {
    const uint32_t first = SpawnBoss(100);
    UI::UIAirShipView* panel = OpenPanel();
    const uint32_t second = SpawnBoss(29);
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    // The event names the new boss by serial, with monster id 61 beside it. The bar switches to it
    // and shows its 29%.
    events.Post(GameEventID::BossBron, second, int32_t{61});
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "29%");
    // The first boss is no longer the target, so its death must not hide the bar of the second.
    events.Post(GameEventID::MonsterHpChanged, first, int32_t{0});
    EXPECT_TRUE(Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uibattletest
