/*
 * Builds the battles behind the target bar's tests. TargetHudTest loads two dungeon rows and adds
 * both ships, then leaves the start to StartWithDungeon, so a test can still change the data.
 * BossHudTest starts its level during set-up and leaves only the boss and the panel to the test.
 */
#include "tests/ui_battle/TargetHudFixture.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/MonsterLogic.h"
#include "config/tables/CSVFreedomBattleDungeon.h"

namespace uibattletest {

using game::EFactionType;

TargetHudTest::TargetHudTest() = default;
TargetHudTest::~TargetHudTest() = default;

void TargetHudTest::SetUp() {
    BattleScreenTest::SetUp();
    LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
    // Row 41 leaves out IsHpBarshow, and that is its only difference from row 40 apart from the
    // id.
    Load<game::CSV::CSVFreedomBattleDungeon>(
        "{ [40] = Row{ ID = 40, IsHpBarshow = 1, EnemySquad = {}, ReinforceShip = {}, Dec = {} }, [41] = Row{ ID = "
        "41, EnemySquad = {}, ReinforceShip = {}, Dec = {} } }");
    script.AddShip(EFactionType::Defense, 0, 1000, 0, kOwnPlayer);
    enemy = &script.AddShip(EFactionType::Attacker, 0, 1000, 400, 9);
}

UI::UIAirShipView* TargetHudTest::StartWithDungeon(int32_t freeBattleId) {
    // The id is written before the battle starts and the panel opens, so both find it in place.
    script.data->FreeBattleId = freeBattleId;
    StartFreedom(game::EFreedomSubType::Normal);
    return OpenPanel();
}

std::string TargetHudTest::Hud(UI::UIAirShipView* panel, const std::string& path) {
    return TextOf(panel, "panel/topPanel/PVE_FreedomHud/" + path);
}

BossHudTest::BossHudTest() = default;
BossHudTest::~BossHudTest() = default;

void BossHudTest::SetUp() {
    TargetHudTest::SetUp();
    LoadBossTables();
    StartPve(501);
}

uint32_t BossHudTest::SpawnBoss(int32_t percent) {
    game::FighterLogicColletion& registry = *Mgr().GetFighterLogicCollection();
    const uint32_t srl = registry.SpawnMonster(10, 1, 1, {0.0f, 0.0f}, {0.0f, -1.0f});
    game::IFighter* fighter = nullptr;
    if (registry.TryGetFighter(srl, fighter)) {
        // AddHpByPct takes a change and not a target: 50 gives -50 and takes 1000 hp down to 500,
        // while 100 gives 0 and leaves the boss full.
        dynamic_cast<game::MonsterLogic*>(fighter)->AddHpByPct(static_cast<float>(percent - 100));
    }
    return srl;
}

}  // namespace uibattletest
