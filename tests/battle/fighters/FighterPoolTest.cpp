// A fighter class with the snapshot and buff interfaces is one IClear to the class pools.

#include <gtest/gtest.h>

#include "core/pool/ObjectPoolManager.h"
#include "tests/battle/fighters/FakeFighter.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using FighterPoolTest = EngineTest;

TEST_F(FighterPoolTest, ReturnedFighterIsClearedOnceAndHandedOutAgain) {
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    auto* fighter = pools.SpawnClass<FakeFighter>();
    fighter->srl = 7;
    fighter->Update(120);
    fighter->OnDamage(DamageInfo{3, 5});
    IFighter* asFighter = fighter;
    pools.DespawnClass(asFighter);
    EXPECT_EQ(fighter->clears, 1);
    EXPECT_FALSE(fighter->IsExist());
    EXPECT_EQ(fighter->hpTaken, 0);
    EXPECT_EQ(pools.SpawnClass<FakeFighter>(), fighter);
    pools.DespawnClass(fighter);
}

}  // namespace
}  // namespace game::testing
