/*
 * Builds the running battle that the entity centre's tests share and puts a ship with a mounted
 * turret into it. Set-up loads rows linked by id and defines prefabs under paths those rows name;
 * a requested object then arrives when a test completes the request. The battle's registry spawns
 * the ship and turret, the view hears of them through the bridge, and the serials kept in the
 * fixture find them again on either side. A battle must have been started before the ship is
 * spawned.
 */
#include "tests/battle/view/EntityCtrlCenterFixture.h"

#include "battle/core/AirShipInfo.h"
#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/PresenterBridge.h"
#include "battle/view/EntityData.h"
#include "battle/view/EntityRedBoxCom.h"
#include "battle/view/FlyWordItemLogic.h"
#include "battle/view/TurretEntity.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/lua/Lua.h"
#include "tests/battle/view/ViewObjects.h"

namespace game::testing {

using F = EBattleFieldPresenterFunc;

void EntityCtrlCenterTest::SetUp() {
    ViewBattleTest::SetUp();
    Assets(
        "{ [11] = Row{ ConfigID = 11, ResourceType = 1, Path = 'Ship', Toward = 1, Size = {3, 2} },"
        "  [77] = Row{ ConfigID = 77, ResourceType = 1, Path = 'Turret', Toward = 1 },"
        "  [13] = Row{ ConfigID = 13, ResourceType = 4, Path = 'Monster', Toward = 1 },"
        "  [14] = Row{ ConfigID = 14, ResourceType = 3, Path = 'Fx' },"
        "  [15] = Row{ ConfigID = 15, ResourceType = 1, Path = 'Bullet', Toward = 1 },"
        "  [16] = Row{ ConfigID = 16, ResourceType = 5, Path = 'Laser' },"
        "  [99994] = Row{ ConfigID = 99994, ResourceType = 1, Path = 'Thumb/Circle', Toward = 1 },"
        "  [99995] = Row{ ConfigID = 99995, ResourceType = 1, Path = 'Thumb/Rect', Toward = 1 },"
        "  [99996] = Row{ ConfigID = 99996, ResourceType = 5, Path = 'Thumb/Line' } }");
    // The ship points at asset 11 for its body and 14 for its death effect, so both ids must exist
    // in the asset rows above. TunnelModelSize 50 is what mounts a turret at half scale.
    Load<CSV::CSVAirShipConfig>(
        "{ [1] = Row{ Id = 1, ShipMode = 11, TunnelModelSize = 50, DieEffect = 14, DieEffectTime = 300 } }");
    Load<CSV::CSVMonsterConfig_N>(
        "{ [1] = Row{ Id = 1, MonsterType = 3, Model = 13, Anim_Idle = 'idle', Anim_Die = 'die', "
        "Anim_Die_time = 300 } }");
    LoadRows();
    prefabs.Define("Ship", TwoSprites);
    prefabs.Define("Turret", TwoSprites);
    prefabs.Define("Monster", LoopingSkeleton);
    prefabs.Define("Fx", TwoParticleSystems);
    prefabs.Define("Bullet", TwoSprites);
    prefabs.Define("Thumb/Circle", TwoSprites);
    prefabs.Define("Thumb/Line", [](engine::GameObject& go) { go.AddComponent<engine::LineRenderer>(); });
    prefabs.Define(EntityRedBoxCom::kPath, [](engine::GameObject& go) { go.AddComponent<engine::SpriteRenderer>(); });
}

// Runs one update of 120 and counts a Lua exception coming out of it as reached; other exceptions
// pass through to the test.
bool EntityCtrlCenterTest::ReachedFromTheWalk() {
    try {
        View().Update(120);
    } catch (const lua::LuaException&) {
        return true;
    }
    return false;
}

void EntityCtrlCenterTest::TearDown() {
    // Done before the base tear-down, so a test that stops halfway through thumbnail mode doesn't
    // leave it on.
    Battle().ChangeBulletIsThumbnail(false);
    ViewBattleTest::TearDown();
}

void EntityCtrlCenterTest::ShipWithTurret(EFactionType faction) {
    AirShipInfo data;
    data.ShipID = 1;
    shipSrl = Registry().SpawnAirShip(data, faction, false);
    auto* ship = dynamic_cast<FakeAirShip*>(Registry().GetAirShipBySrl(shipSrl));
    ASSERT_NE(ship, nullptr);
    // The fake ship's own pose and the view's are separate, so the same values go to both.
    ship->pos = kShipPos;
    ship->dir = kShipDir;
    Bridge().Run(F::AirShipSyncDir, shipSrl, kShipDir);
    Bridge().Run(F::AirShipSyncPos, shipSrl, kShipPos);
    // The right of (x, y) is (y, -x), here (0.8, -0.6). Two of it and one of the direction put the
    // turret at (10 + 1.6 + 0.6, 5 - 1.2 + 0.8) = (12.2, 4.6).
    const engine::Vector2 right{kShipDir.y, -kShipDir.x};
    const engine::Vector2 at = kShipPos + right * 2.0f + kShipDir * 1.0f;
    // Set before the spawn, so that the cannon it makes is tied to this ship.
    factory.classes.cannonShipSrl = shipSrl;
    turretSrl = Registry().SpawnCannon(nullptr, nullptr, faction, at, kShipDir)->Srl();
}

std::vector<std::pair<int32_t, int32_t>> EntityCtrlCenterTest::Words() {
    std::vector<std::pair<int32_t, int32_t>> words;
    for (FlyWordItemLogic* item : View().words.FlyWordItems()) {
        words.emplace_back(item->FlyWordConfig()->iId, item->DamageValue());
    }
    return words;
}

void EntityCtrlCenterTest::ExpectMountedAfterArrival(bool turretFirst) {
    StartPVE();
    ShipWithTurret();
    engine::GameObject* shipObject = nullptr;
    if (turretFirst) {
        prefabs.CompleteNext("Turret");
        shipObject = prefabs.CompleteNext("Ship");
    } else {
        shipObject = prefabs.CompleteNext("Ship");
        prefabs.CompleteNext("Turret");
    }
    auto* turret = dynamic_cast<TurretEntity*>(Entity(turretSrl));
    ASSERT_NE(turret, nullptr);
    ASSERT_TRUE(turret->IsLoaded());
    EXPECT_EQ(turret->CacheTransform()->parent(), shipObject->transform());
    // Expressed in the ship's own axes, the world offset is again 2 to the right and 1 ahead.
    ExpectNear(turret->CacheTransform()->localPosition(), {2.0f, 1.0f, 0.0f});
    ExpectNear(turret->CacheTransform()->localScale(), {0.5f, 0.5f, 1.0f});
    const engine::Vector2 right{kShipDir.y, -kShipDir.x};
    const engine::Vector2 mount = kShipPos + right * 2.0f + kShipDir;
    // The world position is checked too, which fails if the ship's pose is left out or applied
    // twice.
    ExpectNear(turret->CacheTransform()->position(), {mount.x, mount.y, 0.0f});
    ASSERT_NE(shipObject->GetComponent<EntityData>(), nullptr);
    EXPECT_EQ(shipObject->GetComponent<EntityData>()->Srl, shipSrl);
}

}  // namespace game::testing
