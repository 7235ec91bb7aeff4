// The damage of one bullet on one target: the two parts of a hit by shield and type,
// the caps, clamps and factors of the formula, the crit roll and the deepen scale.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/RandomUtils.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/BulletDamage.h"
#include "battle/weapons/SkillAttrData.h"
#include "config/CSVGlobalParam.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

// The hit of the worked example: base 100 % of attack 1000, no modifiers, extra damage
// 1 % of max hp 50000 capped at 20 % of the base damage.
struct Hit {
    // The defaults give a base of 1000 and an extra part of 50000 * 1 % = 500, held to 20 % of the
    // base, which is 200.
    ESkillDamageType type = ESkillDamageType::ShiDan;
    float skillDamagePPT = 0;
    // In ten-thousandths of the base damage; 0 lifts the cap, so the full 500 counts.
    int32_t extraLimit = 2000;
    bool isSkipping = false;
    // Pairs of squared distance and factor, the farthest first.
    std::vector<float> disDamageScale = {};
    float disSqr = 0;
    int32_t shield = 0;
    float buffReducePct = 0;
    float critScale = 1;
    float deepenScale = 1;
};

class BulletDamageTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        RandomUtils::Init(7);
        LoadNumbers(
            "{ {'CannontoHp', '10000'}, {'CannontoShield', '10000'}, {'AcidtoHp', '5000'}, "
            "{'AcidtoShield', '20000'}, {'SkipFreeBattleDamageParam', '0.5'} }");
    }

    // Wraps the pairs in a Lua function called on the spot, which turns each into a row with IDs
    // counted from 1. A later load replaces the earlier numbers, so a parameter left out of it is
    // absent.
    void LoadNumbers(const std::string& pairs) {
        Load<CSV::CSVGlobalParam>(
            "(function() local rows = {} for i, p in ipairs(" + pairs +
            ") do rows[i] = Row{ ID = i, Type = 1, Key = p[1], Value = p[2] } end return rows end)()");
    }

    // Feeds one Hit through the real formula with attack 1000 and max hp 50000 fixed, so a case
    // needs to name only what differs from the defaults.
    DamageInfo Damage(const Hit& hit) {
        SkillAttrData skill;
        skill.DamageType = hit.type;
        skill.DamagePPT = hit.skillDamagePPT;
        BulletAttrData bullet;
        bullet.DamagePPT = 0;
        bullet.ExtraDamagePPT = 100;
        bullet.ExtraDamagePPTLimit = hit.extraLimit;
        bullet.DisDamageScale = TakePooledCopy(hit.disDamageScale);
        const BulletDamage damage({10000, &skill, &bullet, hit.isSkipping});
        return damage.CalDamageValue(hit.disSqr, 1000, hit.shield, 0, 50000, hit.buffReducePct, hit.critScale,
                                     hit.deepenScale);
    }
};

// The extra part lands on shield and hull alike, while a shell's base goes to one of them. Type
// scales touch the base alone: acid gives 1000 * 2 + 200 = 2200 to the shield and 1000 * 0.5 + 200
// = 700 to the hull. DamageReduce 40 acts on the finished parts: 1200 * 0.6 = 720 and 200 * 0.6 =
// 120.
TEST_F(BulletDamageTest, PartsFollowShieldTypeAndFactors) {
    struct Case {
        const char* name;
        Hit hit;
        int32_t shieldDamage;
        int32_t hpDamage;
    };
    // Factors on the base move the cap as well. Crit 1.25 makes the base 1250 and the cap 250, so
    // the hull takes 1500. The near distance pair doubles the base to 2000 and the cap to 400,
    // giving 2400. A squared distance equal to a threshold already takes that pair's factor. With
    // deepen 0 and no cap the base vanishes but the 500 extra remains.
    const std::vector<Case> cases = {
        {"unshielded: base to hp, extra to both", {}, 200, 1200},
        {"shielded: base to shield, extra to both", {.shield = 1}, 1200, 200},
        {"shielded with DamageReduce 40", {.shield = 1, .buffReducePct = 40}, 720, 120},
        {"acid hits both parts without shield", {.type = ESkillDamageType::SuanShi}, 2200, 700},
        {"acid hits both parts with shield", {.type = ESkillDamageType::SuanShi, .shield = 5}, 2200, 700},
        {"skill DamagePPT -200 % clamps base to 0", {.skillDamagePPT = -20000, .extraLimit = 0}, 500, 500},
        {"uncapped extra damage", {.extraLimit = 0}, 500, 1500},
        {"reduce above 100 % makes both 0", {.shield = 1, .buffReducePct = 150}, 0, 0},
        {"deepen 0 leaves the extra damage", {.extraLimit = 0, .deepenScale = 0}, 500, 500},
        {"crit 1.25 raises the cap too", {.critScale = 1.25f}, 250, 1500},
        {"fast-forward factor", {.isSkipping = true}, 100, 600},
        {"far pair of the distance scale", {.disDamageScale = {10000, 0.5f, 0, 2}, .disSqr = 20000}, 100, 600},
        {"near pair of the distance scale", {.disDamageScale = {10000, 0.5f, 0, 2}, .disSqr = 100}, 400, 2400},
        {"distance at the far threshold", {.disDamageScale = {10000, 0.5f, 0, 2}, .disSqr = 10000}, 100, 600},
        {"type without keys scales by 10000", {.type = ESkillDamageType::None}, 200, 1200},
        {"a part past the int32 range stays at its maximum", {.critScale = 1e8f}, 500, 2147483647},
        {"an infinite factor gives the maximum (its NaN shield part 0)",
         {.critScale = std::numeric_limits<float>::infinity()},
         0,
         2147483647},
        {"a NaN factor gives 0", {.critScale = std::numeric_limits<float>::quiet_NaN()}, 0, 0},
    };
    for (const Case& c : cases) {
        const DamageInfo info = Damage(c.hit);
        EXPECT_EQ(info.ShieldDamage, c.shieldDamage) << c.name;
        EXPECT_EQ(info.HpDamage, c.hpDamage) << c.name;
    }
}

TEST_F(BulletDamageTest, AbsentSkipParameterZeroesSkippedHits) {
    // This load leaves out the skip parameter, which then counts as 0 and wipes out both parts,
    // the extra damage included.
    LoadNumbers("{ {'CannontoHp', '10000'} }");
    const DamageInfo info = Damage({.isSkipping = true});
    EXPECT_EQ(info.ShieldDamage, 0);
    EXPECT_EQ(info.HpDamage, 0);
}

// One draw is made whether the hit turns out critical or not, so the outcome does not shift the
// random numbers that follow.
TEST_F(BulletDamageTest, CritRollsOnceAndScalesByCritDamage) {
    BattleAttrDataBase attacker;
    BattleAttrDataBase target;
    attacker.m_CritDamage = 3000;
    target.m_AntiCritDamage = 500;
    float scale = 0;
    // A chance of 10001 lies above the full ten thousand, so the result does not depend on the
    // seed.
    EXPECT_EQ(battletest::DrawsDuring([&] { scale = BulletDamage::GetCritDamageScale(10001, 0, attacker, target); }),
              1);
    EXPECT_FLOAT_EQ(scale, 1.5f);
    // The chance is now 0 against a resistance of 10001: no crit, and the scale is exactly 1.
    target.m_AntiCritChance = 10001;
    EXPECT_EQ(battletest::DrawsDuring([&] { scale = BulletDamage::GetCritDamageScale(0, 0, attacker, target); }), 1);
    EXPECT_EQ(scale, 1.0f);
    // A crit resistance far above the bonus stops the scale at 0 instead of turning the damage
    // negative.
    target.m_AntiCritDamage = 20000;
    target.m_AntiCritChance = 0;
    EXPECT_EQ(BulletDamage::GetCritDamageScale(10001, 0, attacker, target), 0.0f);
}

// The scale is the attacker's deepening less the target's, over 10000: (15000 - 2000) / 10000 =
// 1.3. When both read 0 the result is 0, not 1, and a log line names the damage type.
TEST_F(BulletDamageTest, DeepenIsNeutralAtTenThousandAndLogsBothZero) {
    BattleAttrDataBase attacker;
    BattleAttrDataBase target;
    attacker.m_DamageDeepen[0] = 10000;
    EXPECT_EQ(BulletDamage::GetDamageDeepenScale(attacker, target, ESkillDamageType::ShiDan), 1.0f);
    attacker.m_DamageDeepen[0] = 15000;
    target.m_AntiDamageDeepen[0] = 2000;
    EXPECT_FLOAT_EQ(BulletDamage::GetDamageDeepenScale(attacker, target, ESkillDamageType::ShiDan), 1.3f);
    // Checked before the JiGuang call, since the log keeps its lines and the later ones would
    // match as well.
    EXPECT_FALSE(AnyContains(log->Messages(engine::LogType::Log), "---damageType"));
    EXPECT_EQ(BulletDamage::GetDamageDeepenScale(attacker, target, ESkillDamageType::JiGuang), 0.0f);
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Log), "---damageType = JiGuang"));
    EXPECT_EQ(BulletDamage::GetDamageDeepenScale(attacker, target, ESkillDamageType::None), 0.0f)
        << "a type without deepen entries reads both as 0";
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Log), "---damageType = None"));
}

}  // namespace
}  // namespace game::testing
