// Combat attributes: defaults, per-kind reads, pooled clones and the pool reset.

#include <stdexcept>
#include <typeinfo>

#include <gtest/gtest.h>

#include "battle/core/BattleAttrDataBase.h"
#include "core/pool/ObjectPoolManager.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using Pools = BrennoAsset::ObjectPoolManager;

// A fighter kind's record, filled the way the kinds fill theirs.
struct ShipAttrs : BattleAttrDataBase {
    // Each field gets its own value, so a getter or a copy that mixes up two fields shows. The
    // array elements are in the order ShiDan, JiGuang, BaoZha, SuanShi.
    ShipAttrs() {
        m_AntiCritChance = 1;
        m_CritChance = 2;
        m_AntiCritDamage = 3;
        m_CritDamage = 4;
        m_HealDeepen = 5;
        m_AntiDamageDeepen = {420, 430, 460, 470};
        m_DamageDeepen = {400, 410, 440, 450};
    }
};

// Goes through the getters for the four kinds that have an array element, in both directions.
void ExpectAllDeepenZero(const BattleAttrDataBase& attrs) {
    for (ESkillDamageType kind :
         {ESkillDamageType::ShiDan, ESkillDamageType::JiGuang, ESkillDamageType::BaoZha, ESkillDamageType::SuanShi}) {
        EXPECT_EQ(attrs.GetDamageDeepen(kind), 0);
        EXPECT_EQ(attrs.GetAntiDamageDeepen(kind), 0);
    }
}

using BattleAttrDataBaseTest = EngineTest;

TEST_F(BattleAttrDataBaseTest, DefaultsAreFullCritDamageAndHealingAndNoDeepen) {
    BattleAttrDataBase attrs;
    attrs.InitDefault();
    EXPECT_EQ(attrs.GetCritDamage(), 10000);
    EXPECT_EQ(attrs.GetHealDeepen(), 10000);
    EXPECT_EQ(attrs.GetCritChance(), 0);
    EXPECT_EQ(attrs.GetAntiCritChance(), 0);
    EXPECT_EQ(attrs.GetAntiCritDamage(), 0);
    ExpectAllDeepenZero(attrs);

    ShipAttrs ship;
    // Run on a filled record to show what it overwrites: crit chance goes from 2 to 0 and crit
    // damage from 4 to 10000, while the deepen element of ShiDan keeps its 400.
    ship.InitDefault();
    EXPECT_EQ(ship.GetCritChance(), 0);
    EXPECT_EQ(ship.GetCritDamage(), 10000);
    EXPECT_EQ(ship.GetDamageDeepen(ESkillDamageType::ShiDan), 400) << "the per-kind arrays are left as they are";
}

TEST_F(BattleAttrDataBaseTest, DamageKindsReadTheirOwnElement) {
    const ShipAttrs ship;
    struct Case {
        ESkillDamageType kind;
        int32_t deepen;
        int32_t antiDeepen;
    };
    for (const Case& c : {Case{ESkillDamageType::ShiDan, 400, 420}, Case{ESkillDamageType::JiGuang, 410, 430},
                          Case{ESkillDamageType::BaoZha, 440, 460}, Case{ESkillDamageType::SuanShi, 450, 470}}) {
        EXPECT_EQ(ship.GetDamageDeepen(c.kind), c.deepen) << static_cast<int32_t>(c.kind);
        EXPECT_EQ(ship.GetAntiDamageDeepen(c.kind), c.antiDeepen) << static_cast<int32_t>(c.kind);
    }
    // Both getters throw for a kind without an element of its own, None included, instead of
    // reading outside the array.
    for (auto outside : {ESkillDamageType::None, static_cast<ESkillDamageType>(5), static_cast<ESkillDamageType>(-1)}) {
        EXPECT_THROW(ship.GetDamageDeepen(outside), std::out_of_range);
        EXPECT_THROW(ship.GetAntiDamageDeepen(outside), std::out_of_range);
    }
}

TEST_F(BattleAttrDataBaseTest, CloneIsAnIndependentPlainRecordFromThePool) {
    ShipAttrs ship;
    BattleAttrDataBase* clone = ship.Clone();
    // Dereferencing makes typeid report the dynamic type: a ShipAttrs clones into a plain base
    // record, not into another ShipAttrs.
    EXPECT_EQ(typeid(*clone), typeid(BattleAttrDataBase));
    EXPECT_EQ(clone->GetAntiCritChance(), 1);
    EXPECT_EQ(clone->GetCritChance(), 2);
    EXPECT_EQ(clone->GetAntiCritDamage(), 3);
    EXPECT_EQ(clone->GetCritDamage(), 4);
    EXPECT_EQ(clone->GetHealDeepen(), 5);
    EXPECT_EQ(clone->m_AntiDamageDeepen, ship.m_AntiDamageDeepen);
    EXPECT_EQ(clone->m_DamageDeepen, ship.m_DamageDeepen);

    // Changed after cloning. Element 3 belongs to SuanShi and element 0 to ShiDan, so arrays
    // shared with the clone would now read 9999 instead of 450 and 420.
    ship.m_DamageDeepen[3] = 9999;
    ship.m_AntiDamageDeepen[0] = 9999;
    EXPECT_EQ(clone->GetDamageDeepen(ESkillDamageType::SuanShi), 450);
    EXPECT_EQ(clone->GetAntiDamageDeepen(ESkillDamageType::ShiDan), 420);

    // Back in the pool it is reset, and the next clone reuses it.
    Pools::Instance().DespawnClass(clone);
    // The pool keeps the object, so the old pointer can still be read here. The reset value is 0,
    // not the default 10000, so a record fresh from the pool has no defaults until something fills
    // it.
    EXPECT_EQ(clone->GetCritDamage(), 0);
    ExpectAllDeepenZero(*clone);
    BattleAttrDataBase defaults;
    defaults.InitDefault();
    BattleAttrDataBase* reused = defaults.Clone();
    // The same address proves the reuse, and the 10000 below proves that Clone filled the reset
    // record again.
    EXPECT_EQ(reused, clone);
    EXPECT_EQ(reused->GetCritDamage(), 10000);
    ExpectAllDeepenZero(*reused);
    Pools::Instance().DespawnClass(reused);
}

TEST_F(BattleAttrDataBaseTest, ClearZeroesEveryValue) {
    ShipAttrs ship;
    // Unlike InitDefault, this zeroes the two arrays as well, and crit damage becomes 0 rather
    // than 10000.
    ship.Clear();
    EXPECT_EQ(ship.GetAntiCritChance(), 0);
    EXPECT_EQ(ship.GetCritChance(), 0);
    EXPECT_EQ(ship.GetAntiCritDamage(), 0);
    EXPECT_EQ(ship.GetCritDamage(), 0);
    EXPECT_EQ(ship.GetHealDeepen(), 0);
    ExpectAllDeepenZero(ship);
}

}  // namespace
}  // namespace game::testing
