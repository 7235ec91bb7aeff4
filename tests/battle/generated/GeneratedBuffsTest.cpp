// The generated buff commands on a ship of a running battle: shields, heals scaled by the
// caster's heal deepen, damage over time, the blackboard values of stacked buffs and the
// damage-scale sum they make.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/core/BattleAttrDataBase.h"
#include "battle/weapons/BlackBoard.h"
#include "battle/weapons/Buff.h"
#include "battle/weapons/BuffCmd.h"
#include "battle/weapons/BuffComponent.h"
#include "tests/battle/generated/GeneratedBuffsFixture.h"
#include "tests/battle/weapons/PlacedFighter.h"

namespace game::battletest {
namespace {

TEST_F(GeneratedBuffsTest, ShieldsAreAShareOfMaxHpAndAnIntervalGivesAFreshShield) {
    AirShipBase& ship = StartWith(20000, 20000);
    EXPECT_EQ(ShieldOf(ship.GetBuffCmp()->AddBuff(1801, nullptr)), 600);
    Buff* renewed = ship.GetBuffCmp()->AddBuff(1810, nullptr);
    EXPECT_EQ(ShieldOf(renewed), 600);
    ship.OnDamage({0, 100});
    Step(9);  // the first interval ends in the step that reaches 1080 ms
    EXPECT_EQ(ShieldOf(renewed), 8600);
}

TEST_F(GeneratedBuffsTest, ASmallShareOfALargeShip) {
    AirShipBase& ship = StartWith(100000, 100000);
    EXPECT_EQ(ShieldOf(ship.GetBuffCmp()->AddBuff(97000, nullptr)), 500);
}

TEST_F(GeneratedBuffsTest, HealsAreScaledByTheCastersHealDeepenAndCappedAtMaxHp) {
    AirShipBase& ship = StartWith(20000, 10000);
    BattleAttrDataBase healer;
    healer.InitDefault();
    healer.m_HealDeepen = 15000;
    testing::PlacedFighter caster(9, EFighterType::AirShip, {0, 0});
    caster.attributes = &healer;
    ship.GetBuffCmp()->AddBuff(1101, &caster);
    EXPECT_EQ(ship.HP(), 10900) << "floor(20000 x 3 x 1.5 x 0.01)";
}

TEST_F(GeneratedBuffsTest, IntervalsTakeAndGiveHp) {
    struct Case {
        int32_t buffId;
        int32_t maxHp;
        int32_t hp;
        int32_t after;
    };
    const Case cases[] = {
        {820081, 20000, 20000, 19994},  // floor(20000 x -0.03 x 0.01): never scaled
        {1205, 10000, 9500, 10000},     // 750 points, capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffId);
        AirShipBase& ship = StartWith(c.maxHp, c.hp);
        ship.GetBuffCmp()->AddBuff(c.buffId, nullptr);
        Step(9);
        EXPECT_EQ(ship.HP(), c.after);
        mgr->DisposeBattle(false);
        script = ScriptedBattle();
    }
}

TEST_F(GeneratedBuffsTest, StackedDeepenAddsUpToItsLimitAndSumsWithReduce) {
    AirShipBase& ship = StartWith(1000, 1000);
    Buff* deepen = nullptr;
    for (int add = 0; add < 5; ++add) deepen = ship.GetBuffCmp()->AddBuff(520021, nullptr);
    ASSERT_NE(deepen, nullptr);
    EXPECT_EQ(deepen->BlackBoard()->ReadInt("DamageDeepen"), 6);
    ship.GetBuffCmp()->AddBuff(1636, nullptr);
    EXPECT_EQ(ship.GetBuffCmp()->CalDamageScale(), 69);
}

TEST_F(GeneratedBuffsTest, ABuffWithoutGeneratedCommandsDoesNothing) {
    AirShipBase& ship = StartWith(1000, 900);
    ship.GetBuffCmp()->AddBuff(424242, nullptr);
    Step(5);
    EXPECT_EQ(ship.HP(), 900);
}

}  // namespace
}  // namespace game::battletest
