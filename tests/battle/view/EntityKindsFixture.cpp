/*
 * Prepares battles in which ships, turrets, monsters, aircraft, effects and bullets can be created
 * from a small set of rows. Ids tie the tables together, and an asset's path then picks one of the
 * prefabs defined here. Bar items and sounds are replaced by test versions for the length of a
 * test, so what the view asks of them can be read back.
 */
#include "tests/battle/view/EntityKindsFixture.h"

#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/LineRenderer.h"
#include "tests/battle/view/ViewObjects.h"

namespace game::testing {

void EntityKindsTest::SetUp() {
    ViewBattleTest::SetUp();
    Assets(
        "{ [11] = Row{ ConfigID = 11, ResourceType = 1, Path = 'Ship', Toward = 1 },"
        "  [13] = Row{ ConfigID = 13, ResourceType = 4, Path = 'Monster', Toward = 1 },"
        "  [14] = Row{ ConfigID = 14, ResourceType = 3, Path = 'Fx' },"
        "  [15] = Row{ ConfigID = 15, ResourceType = 1, Path = 'Bullet', Toward = 1 },"
        "  [16] = Row{ ConfigID = 16, ResourceType = 5, Path = 'Laser' },"
        "  [17] = Row{ ConfigID = 17, ResourceType = 4, Path = 'Plane', Toward = 3 },"
        "  [77] = Row{ ConfigID = 77, ResourceType = 1, Path = 'Turret', Toward = 1 } }");
    // Ship 2 uses asset 13, the skeleton that monsters use, so that a ship can be tested with an
    // idle animation.
    Load<CSV::CSVAirShipConfig>(
        "{ [1] = Row{ Id = 1, ShipMode = 11, HpBarAxisY = 1.5 },"
        "  [2] = Row{ Id = 2, ShipMode = 13, Anim_Idle = 'attack' } }");
    Load<CSV::CSVMonsterConfig_N>(
        "{ [1] = Row{ Id = 1, MonsterType = 1, Model = 13 }, [3] = Row{ Id = 3, MonsterType = 3, Model = 13, "
        "HpBarAxisY = 2, Anim_Idle = 'idle' },"
        "  [4] = Row{ Id = 4, MonsterType = 4, Model = 15, SelfAngleSpeed = 90 } }");
    LoadRows();
    prefabs.Define("Ship", TwoSprites);
    prefabs.Define("Turret", TwoSprites);
    prefabs.Define("Monster", LoopingSkeleton);
    prefabs.Define("Plane", LoopingSkeleton);
    prefabs.Define("Fx", TwoParticleSystems);
    prefabs.Define("Bullet", TwoSprites);
    // Besides its line the laser gets a child FX with a child Hit, nested in that order.
    prefabs.Define("Laser", [](engine::GameObject& go) {
        go.AddComponent<engine::LineRenderer>();
        AddChild(*AddChild(go, "FX"), "Hit");
    });
    BattleViewServices::InstallBarItems([] { return Pools().SpawnClass<NotedBarItem>(); });
    BattleViewServices::InstallSound(&sound);
}

void EntityKindsTest::TearDown() {
    // The base goes first, while bars and sound are still installed for whatever it takes down.
    // The sound is a member of this fixture, so its pointer has to be withdrawn before the fixture
    // ends.
    ViewBattleTest::TearDown();
    BattleViewServices::InstallBarItems({});
    BattleViewServices::InstallSound(nullptr);
}

}  // namespace game::testing
