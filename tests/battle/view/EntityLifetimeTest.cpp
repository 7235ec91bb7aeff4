// Entities for as long as their fighters stand: the battle's own spawns, summons and
// the centre's disposal.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/ESummonsType.h"
#include "battle/core/PresenterBridge.h"
#include "battle/view/AirShipEntity.h"
#include "battle/view/CbaEntity.h"
#include "battle/view/MonsterEntity.h"
#include "battle/view/TurretEntity.h"
#include "config/tables/CSVGravitySummons.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/view/EntityKindsFixture.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

// The battle's own registry spawns and ends its fighters through the bridge.
TEST_F(EntityKindsTest, EveryFighterTheBattleSpawnsGetsAnEntityAndNoneOutlivesTheBattle) {
    StartPVE();
    // The closing checks count from these figures, so objects already parked when the battle
    // starts do not matter.
    const int32_t parkedShips = Parked<AirShipEntity>();
    const int32_t parkedTurrets = Parked<TurretEntity>();
    const int32_t parkedMonsters = Parked<MonsterEntity>();
    AirShipInfo ship;
    ship.ShipID = 1;
    const uint32_t first = Registry().SpawnAirShip(ship, EFactionType::Defense, false);
    const uint32_t second = Registry().SpawnAirShip(ship, EFactionType::Attacker, false);
    // Ties the cannon to the first ship: despawning that ship below also takes the turret's entity
    // away, although the turret itself is never despawned by its own serial.
    factory.classes.cannonShipSrl = first;
    const uint32_t turret = Registry().SpawnCannon(nullptr, nullptr, EFactionType::Defense, {}, {0.0f, 1.0f})->Srl();
    const uint32_t boss = Registry().SpawnMonster(3, 0, 1, {2.0f, 2.0f}, {0.0f, 1.0f});
    const uint32_t common = Registry().SpawnMonster(1, 0, 1, {3.0f, 3.0f}, {0.0f, 1.0f});
    // Each serial must have its entity before the prefabs are completed, so a fighter is known to
    // the view without waiting for its asset.
    for (const uint32_t srl : {first, second, turret, boss, common}) {
        EXPECT_NE(Entity(srl), nullptr) << srl;
    }
    prefabs.CompleteAll();

    Registry().DeSpawnFighter(boss, EFighterType::Monster);
    Registry().DeSpawnFighter(first, EFighterType::AirShip);
    View().Update(120);
    EXPECT_EQ(Entity(boss), nullptr);
    EXPECT_EQ(Entity(first), nullptr);
    EXPECT_EQ(Entity(turret), nullptr);
    Battle().DisposeBattle(false);
    // Both ways out lead to the pool: first and boss get there by despawning, second and common by
    // the disposal. That makes 2 ships, 1 turret and 2 monsters more than at the start.
    EXPECT_EQ(Parked<AirShipEntity>(), parkedShips + 2);
    EXPECT_EQ(Parked<TurretEntity>(), parkedTurrets + 1);
    EXPECT_EQ(Parked<MonsterEntity>(), parkedMonsters + 2);
    // Unlike the counts above, these are totals and not differences from the start.
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>("Ship")->GetItemCount(), 2);
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>("Monster")->GetItemCount(), 2);
}

// A summon keeps its row for as long as it stands; taken from its pool again for a row that
// is missing, it keeps none of the old one.
TEST_F(EntityKindsTest, ASummonKeepsItsGravityRowAndItsNextUseKeepsOnlyItsOwn) {
    // Row 3 is the table's one row, which leaves 99 missing for the second summon.
    Load<CSV::CSVGravitySummons>("{ [3] = Row{ Id = 3, SustainEffect = 14 } }");
    StartPVE();
    Bridge().Run(F::CreateSummons, 60001u, ESummonsType::Gravity, 3, engine::Vector2{2.0f, 5.0f});
    auto* summon = dynamic_cast<SummonEntity*>(Entity(60001));
    ASSERT_NE(summon, nullptr);
    ASSERT_NE(summon->GravitySummonsConfig(), nullptr);
    EXPECT_EQ(summon->GravitySummonsConfig()->iId, 3);
    EXPECT_EQ(summon->SummonsType(), static_cast<int32_t>(ESummonsType::Gravity));
    EXPECT_EQ(summon->Position(), engine::Vector2(2.0f, 5.0f));

    Bridge().Run(F::SummonsDestroy, 60001u);
    View().Update(120);
    Bridge().Run(F::CreateSummons, 60002u, ESummonsType::Gravity, 99, engine::Vector2{0.0f, 0.0f});
    auto* again = dynamic_cast<SummonEntity*>(Entity(60002));
    ASSERT_NE(again, nullptr);
    // Without this identity the next check would prove little: a fresh object has no old row to
    // lose, while this one pointed at row 3 in its last life.
    EXPECT_EQ(again, summon) << "the pool gives the same object back";
    EXPECT_EQ(again->GravitySummonsConfig(), nullptr);
    // The missing row is logged as an error, yet the summon is still made.
    EXPECT_TRUE(AnyContains(log->Errors(), "GravitySummons 99 不存在"));
}

TEST_F(EntityKindsTest, DisposalEmptiesTheCentreAndItsRoots) {
    StartPVE();
    EXPECT_NE(engine::GameObject::Find("EntityCtrlCenter/Monster"), nullptr);
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 0, engine::Vector2{1.0f, 1.0f},
                 engine::Vector2{0.0f, 1.0f});
    prefabs.CompleteAll();
    const int32_t parkedShips = Parked<AirShipEntity>();
    Entities().Dispose();
    EXPECT_TRUE(Entities().Entitys().empty());
    EXPECT_EQ(Entity(10001), nullptr);
    EXPECT_EQ(Parked<AirShipEntity>(), parkedShips + 1);
    // The centre's list is empty at once, but the root is looked for after a frame, which gives a
    // deferred destroy time to finish.
    engine::Engine::Frame(0.02f);
    EXPECT_EQ(engine::GameObject::Find("EntityCtrlCenter"), nullptr);
}

}  // namespace
}  // namespace game::testing
