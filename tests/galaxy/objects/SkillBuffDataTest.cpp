/*
 * Checks how buff values are stored per condition and read back. Most kinds add the entry of the
 * asked condition to that of condition 0, while the energy kind treats conditions as thresholds.
 * The provider then answers from a table set by its owner.
 */
#include <gtest/gtest.h>

#include "galaxy/objects/GalaxySkillBuffProvider.h"
#include "galaxy/objects/SkillBuffData.h"

namespace game {
namespace {

TEST(SkillBuffDataTest, RemovalsClampAtZeroAndUnknownConditionsChangeNothing) {
    SkillBuffData speed(ESkillBuffType::IncreaseSpeed);
    speed.AddBuffValue(300, 4);
    speed.RemoveBuffValue(500, 4);
    EXPECT_EQ(speed.GetBuffValue(4), 0);
    EXPECT_FALSE(speed.CheckSkillBuffExist()) << "entries at 0 are no buff";
    EXPECT_EQ(speed.mBuffValueDic.Count(), 1) << "entries stay";
    speed.AddBuffValue(100, 4);
    EXPECT_EQ(speed.GetBuffValue(4), 100);
    // Condition 9 was never added, and removing from it must not create an entry.
    speed.RemoveBuffValue(50, 9);
    EXPECT_EQ(speed.mBuffValueDic.Count(), 1);
    EXPECT_TRUE(speed.CheckSkillBuffExist());
}

TEST(SkillBuffDataTest, UnconditionalEntryCountsForEveryCondition) {
    SkillBuffData fuel(ESkillBuffType::ReduceCostSpeed);
    fuel.AddBuffValue(200, 0);
    fuel.AddBuffValue(50, 5);
    // 50 for condition 5 plus the unconditional 200. Asking for condition 0 itself must not count
    // that entry twice.
    EXPECT_EQ(fuel.GetBuffValue(5), 250);
    EXPECT_EQ(fuel.GetBuffValue(7), 200);
    EXPECT_EQ(fuel.GetBuffValue(0), 200);
    EXPECT_EQ(fuel.GetSpecialConditionBuffValue(5), 0) << "only the energy kind has thresholds";
    EXPECT_EQ(fuel.GetKey(5), (2 << 16) + 5);
    // The condition is added, not masked in, so -1 gives 72679424 - 1 = 72679423.
    EXPECT_EQ(SkillBuffData(ESkillBuffType::GalaxyChallengeCnt).GetKey(-1), (1109 << 16) - 1);
}

TEST(SkillBuffDataTest, EnergyBonusByThreshold) {
    SkillBuffData energy(ESkillBuffType::Energy2MoveSpeedAdd);
    EXPECT_EQ(energy.GetBuffValue(500), 0) << "no thresholds";
    // The higher threshold goes in first, so the lookup cannot lean on insertion order. At 300 the
    // bonus is 1500, not 2000: the highest threshold reached replaces the lower ones.
    energy.AddBuffValue(1500, 300);
    energy.AddBuffValue(500, 100);
    struct Row {
        std::int32_t energyLevel;
        std::int32_t bonus;
    };
    for (const Row& row : {Row{99, 0}, Row{100, 500}, Row{150, 500}, Row{299, 500}, Row{300, 1500}, Row{9000, 1500}}) {
        EXPECT_EQ(energy.GetBuffValue(row.energyLevel), row.bonus) << row.energyLevel;
    }
}

TEST(SkillBuffDataTest, ProviderAnswersFromTheOwnFleetsTables) {
    GalaxySkillBuffProvider provider;
    EXPECT_EQ(provider.GetGalaxySkillBuffValue(113, 0), 0) << "no own fleet";
    GalaxySkillBuffProvider::BuffTables tables;
    tables.Add(113, SkillBuffData(ESkillBuffType::ViewValue));
    tables.Find(113)->AddBuffValue(40, 0);
    provider.SetOwnFleetBuffs(&tables);
    SetGalaxySkillBuffProvider(&provider);
    EXPECT_EQ(GetGalaxySkillBuffValue(113, 0), 40);
    EXPECT_EQ(GetGalaxySkillBuffValue(1, 0), 0);
    // The global pointer refers to a local provider, so it is cleared before that goes out of
    // scope.
    SetGalaxySkillBuffProvider(nullptr);
}

}  // namespace
}  // namespace game
