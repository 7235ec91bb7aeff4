#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/MonsterLogic.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVRoundConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "core/events/GameEventCenter.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIAirShipView.h"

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

TEST_F(TargetHudTest, WithoutADungeonInTheDataTheLevelsOwnIsShown) {
    Load<game::CSV::CSVLevelDataConfig>("{ [601] = Row{ BarrierID = 601, FreeBattleId = 40 } }");
    script.data->DungeonID = 601;
    UI::UIAirShipView* panel = StartWithDungeon(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject()->activeSelf());
    EXPECT_EQ(Hud(panel, "shieldFill/infoTex"), "100%");
    EXPECT_EQ(Logged("FreeBattleId"), 0);
}

// A chapter level whose boss (monster 61, type 3) has 1000 hp and 400 shield at scale 10.
class BossHudTest : public TargetHudTest {
protected:
    void SetUp() override {
        TargetHudTest::SetUp();
        Load<game::CSV::CSVLevelDataConfig>("{ [501] = Row{ BarrierID = 501 } }");
        Load<game::CSV::CSVMonsterConfig_N>(
            "{ [61] = Row{ Id = 61, MonsterType = 3, Name = 100, Hp = 1000, Shield = 400, Resist = { 0, 0, 0, 0 },"
            "    Deepen = { 0, 0, 0, 0 }, Shape = 1, ShapeParam = { 2 }, Model = 900, ModelSize = { 1 } } }");
        Load<game::CSV::CSVMonsterAttrScaleConfig>(
            "{ [10] = Row{ Id = 10, MonsterId = 61, HpScale = 1, ShieldScale = 1, ResistScale = { 1, 1, 1, 1 },"
            "    DeepenScale = { 1, 1, 1, 1 } } }");
        Load<game::CSV::CSVSpawnMonsterFormConfig>("{ [1] = Row{ Id = 1, MonFormId = 1, MoveType = 1 } }");
        Load<game::CSV::CSVRoundConfig>(
            "{ [1] = Row{ RoundID = 1, HpScale = 1, ShieldScale = 1, ResistScale = { 1, 1, 1, 1 },"
            "    DeepenScale = { 1, 1, 1, 1 } } }");
        Load<game::CSV::CSVBuffConfig_N>("{}");
        StartPve(501);
    }

    // The boss as the waves spawn it, with `percent` of its 1000 hp left.
    uint32_t SpawnBoss(int32_t percent) {
        game::FighterLogicColletion& registry = *Mgr().GetFighterLogicCollection();
        const uint32_t srl = registry.SpawnMonster(10, 1, 1, {0.0f, 0.0f}, {0.0f, -1.0f});
        game::IFighter* fighter = nullptr;
        if (registry.TryGetFighter(srl, fighter)) {
            dynamic_cast<game::MonsterLogic*>(fighter)->AddHpByPct(static_cast<float>(percent - 100));
        }
        return srl;
    }
};

TEST_F(BossHudTest, ABossAtStartShowsItsBarsThenFollowsItsHpUntilItDies) {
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
    events.Post(GameEventID::BossBron, second, int32_t{61});
    EXPECT_EQ(Hud(panel, "hpFill/infoTex"), "29%");
    events.Post(GameEventID::MonsterHpChanged, first, int32_t{0});
    EXPECT_TRUE(Node(panel, "panel/topPanel/PVE_FreedomHud")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uibattletest
