// The entities' bars: by level and kind, at their offset, and a bar loaded too late.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/PresenterBridge.h"
#include "battle/view/EntityBarCom.h"
#include "tests/battle/view/EntityKindsFixture.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

// Each round starts its own battle in one level and creates a ship and two monsters with the same
// ids, so only the level can change which of them own an EntityBarCom. The ship is expected to
// have one in both rounds, monster 30001 in neither, and monster 30003 in MAIN_LEVEL alone.
TEST_F(EntityKindsTest, BarsFollowShipsInChaptersAndBossesInMainLevels) {
    struct Case {
        int32_t level;
        bool shipBar;
        bool commonMonsterBar;
        bool bossBar;
    };
    for (const Case c : {Case{CHAPTER, true, false, false}, Case{MAIN_LEVEL, true, false, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        StartPVE(c.level);
        Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 0, engine::Vector2{1.0f, 1.0f},
                     engine::Vector2{0.0f, 1.0f});
        Bridge().Run(F::CreateMonster, EFactionType::Attacker, 30001u, 1, engine::Vector2{0.0f, 0.0f},
                     engine::Vector2{0.0f, 1.0f});
        Bridge().Run(F::CreateMonster, EFactionType::Attacker, 30003u, 3, engine::Vector2{0.0f, 0.0f},
                     engine::Vector2{0.0f, 1.0f});
        // No prefab has been completed yet, so these checks show that the component is decided at
        // creation, not when an object arrives.
        EXPECT_EQ(Entity(10001)->GetEntityCom<EntityBarCom>() != nullptr, c.shipBar);
        EXPECT_EQ(Entity(30001)->GetEntityCom<EntityBarCom>() != nullptr, c.commonMonsterBar);
        EXPECT_EQ(Entity(30003)->GetEntityCom<EntityBarCom>() != nullptr, c.bossBar);
        // A main-line level hides the bars while the scripts do not show the main view.
        EXPECT_EQ(Bars().BarRoot()->gameObject()->activeSelf(), c.level != MAIN_LEVEL);
        // The next round reuses the same ids, so this battle must be gone and its pending loads
        // finished first.
        Battle().DisposeBattle(false);
        prefabs.CompleteAll();
    }
}

TEST_F(EntityKindsTest, ABarAppearsAtItsEntityPlusItsOffsetAndFollowsIt) {
    StartPVE();
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 0, engine::Vector2{1.0f, 1.0f},
                 engine::Vector2{0.0f, 1.0f});
    prefabs.CompleteNext("Ship");
    // The bar counts as soon as its ship's object has arrived, while its own object is still
    // pending.
    EXPECT_EQ(Bars().BarCount(), 1);
    Bridge().Run(F::AirShipSyncPos, 10001u, engine::Vector2{2.0f, 3.0f});  // before the bar's object arrives
    engine::GameObject* bar = prefabs.CompleteNext(EntityBarLogic::kPath);
    EXPECT_EQ(bar->transform()->parent(), Bars().BarRoot());
    // The offset is (0, 1.5, -0.1): the ship at (2, 3) puts the bar at (2, 4.5, -0.1). The bar
    // takes the position current at its arrival, not the (1, 1) at which the ship was created.
    EXPECT_EQ(bar->transform()->position(), engine::Vector3(2.0f, 4.5f, -0.1f));
    Bridge().Run(F::AirShipSyncPos, 10001u, engine::Vector2{5.0f, 5.0f});
    EXPECT_EQ(bar->transform()->position(), engine::Vector3(5.0f, 6.5f, -0.1f));

    Battle().SetAllEntityBarActive(false);
    EXPECT_FALSE(Bars().BarRoot()->gameObject()->activeSelf());
    Battle().SetAllEntityBarActive(true);
    // activeInHierarchy also needs every ancestor active, so this proves that the bar itself came
    // back with its root.
    EXPECT_TRUE(bar->activeInHierarchy());

    // Items may already be parked, so the check below compares against this count.
    const int32_t parkedItems = Parked<NotedBarItem>();
    Bridge().Run(F::AirShipDead, 10001u);
    EXPECT_EQ(Bars().BarCount(), 0);
    EXPECT_EQ(Parked<NotedBarItem>(), parkedItems + 1);
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>(EntityBarLogic::kPath)->GetItemCount(), 1);
}

TEST_F(EntityKindsTest, AnEntityGoneWhileItsBarLoadsSendsTheLateBarToThePool) {
    StartPVE();
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 0, engine::Vector2{1.0f, 1.0f},
                 engine::Vector2{0.0f, 1.0f});
    prefabs.CompleteNext("Ship");
    Bridge().Run(F::AirShipDead, 10001u);
    EXPECT_EQ(Bars().BarCount(), 0);
    engine::GameObject* late = prefabs.CompleteNext(EntityBarLogic::kPath);
    // The late object must not hang under the bar root, where no bar would be left to move or
    // remove it.
    EXPECT_NE(late->transform()->parent(), Bars().BarRoot());
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>(EntityBarLogic::kPath)->GetItemCount(), 1);
}

}  // namespace
}  // namespace game::testing
