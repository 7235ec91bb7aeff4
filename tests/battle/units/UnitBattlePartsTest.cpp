// The skill points and coins of a chapter battle as the field factory builds them: a
// monster's death pays its own values, a round start of the waves its round's points.

#include <cstdint>

#include <gtest/gtest.h>

#include "battle/core/CoinCtrl.h"
#include "battle/units/UnitBattleParts.h"
#include "battle/weapons/SPCtrl.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "tests/battle/units/WaveBattleTest.h"

namespace game::battletest {
namespace {

class UnitBattlePartsTest : public WaveBattleTest {
protected:
    void SetUp() override {
        WaveBattleTest::SetUp();
        Load<CSV::CSVMonsterConfig_N>(
            "{ [400] = Row{ Id = 400, MonsterType = 1, Hp = 10, SP = 3, Coin = 5, Resist = { 0, 0, 0, 0 },"
            "    Deepen = { 0, 0, 0, 0 }, Shape = 1, ShapeParam = { 2 }, Model = 900, ModelSize = { 1 } } }");
        Load<CSV::CSVMonsterAttrScaleConfig>(
            "{ [300] = Row{ Id = 300, MonsterId = 400, HpScale = 1, SpScale = 2, CoinScale = 1,"
            "    ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } } }");
        Load<CSV::CSVRoundConfig>(
            "{ [201] = Row{ RoundID = 201, RoundNum = 1, MonsterGroupId = 2, ExtraSp = 4, HpScale = 1,"
            "    ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } } }");
        Load<CSV::CSVBuffConfig_N>("{}");
        spawns.realMonsters = true;
    }
};

TEST_F(UnitBattlePartsTest, ARoundStartAndAKillPayTheirPoints) {
    Fly(20);
    waves.Update(120);  // round 201 starts and spawns its monster
    ASSERT_EQ(spawns.spawned.size(), 1u);
    EXPECT_EQ(mgr->GetSPCtrl()->CurSp(), 4);

    IFighter* monster = nullptr;
    ASSERT_TRUE(Registry().TryGetFighter(spawns.spawned[0].srl, monster));
    monster->OnDamage({0, 100});
    EXPECT_EQ(mgr->GetSPCtrl()->CurSp(), 10);  // floor(2 x 3) more
    EXPECT_EQ(mgr->GetCoinCtrl()->CurCoin(), 5);
    EXPECT_EQ(UnitBattleParts::MonsterSp(Registry(), spawns.spawned[0].srl), 6);
    EXPECT_EQ(UnitBattleParts::MonsterSp(Registry(), script.data->AirShipInfos[0]->Srl), std::nullopt);  // a ship
}

}  // namespace
}  // namespace game::battletest
