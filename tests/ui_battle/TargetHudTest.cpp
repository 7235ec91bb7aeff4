#include "config/tables/CSVFreedomBattleDungeon.h"
#include "tests/ui_battle/BattleScreenFixture.h"

namespace uibattletest {
namespace {

using game::EFactionType;
using game::GameEventID;

class TargetHudTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
        Load<game::CSV::CSVFreedomBattleDungeon>(
            "{ [40] = Row{ ID = 40, IsHpBarshow = 1, EnemySquad = {}, ReinforceShip = {}, Dec = {} }, [41] = Row{ ID = "
            "41, EnemySquad = {}, ReinforceShip = {}, Dec = {} } }");
        script.AddShip(EFactionType::Defense, 0, 1000, 0, kOwnPlayer);
        enemy = &script.AddShip(EFactionType::Attacker, 0, 1000, 400, 9);
    }

    UI::UIAirShipView* StartWithDungeon(int32_t freeBattleId) {
        script.data->FreeBattleId = freeBattleId;
        StartFreedom(game::EFreedomSubType::Normal);
        return OpenPanel();
    }

    static std::string Hud(UI::UIAirShipView* panel, const std::string& path) {
        return TextOf(panel, "panel/topPanel/PVE_FreedomHud/" + path);
    }

    game::AirShipInfo* enemy = nullptr;
};

TEST_F(TargetHudTest, TheEnemyMainShipShowsInTheRefreshFormThenFollowsItsEventsInTheChangeForm) {
    enemy->Hp = 500;
    UI::UIAirShipView* panel = StartWithDungeon(40);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* hud = Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject();
    ASSERT_TRUE(hud->activeSelf());
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "50%");
    EXPECT_EQ(Hud(panel, "shieldFill/infoTex"), "100%");
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.Post(GameEventID::AirShipHpChanged, enemy->Srl, int32_t{453});
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "45.3%");
    events.Post(GameEventID::AirShipHpChanged, enemy->Srl + 1000, int32_t{1});
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "45.3%");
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
    EXPECT_EQ(Logged("FreeBattleId"), 1);
}

}  // namespace
}  // namespace uibattletest
