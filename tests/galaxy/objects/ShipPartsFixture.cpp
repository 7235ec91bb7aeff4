// The ship parts' fixture: its rows, prefabs and pooled ship, compiled once.

#include "tests/galaxy/objects/ShipPartsFixture.h"

#include <string>

#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVFactionTypeConfig.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "config/tables/CSVStarRingSkinConfig.h"
#include "config/tables/CSVSubShipConfig.h"
#include "core/pool/ObjectPoolManager.h"
#include "galaxy/objects/GalaxyShip.h"

namespace game::testing {

// These stay in this file although they are defaulted; moving them into the header would have them
// compiled in every test again.
GalaxyShipPartsTest::GalaxyShipPartsTest() = default;
GalaxyShipPartsTest::~GalaxyShipPartsTest() = default;

// The base sets up first, then these tables are loaded. The ship table is the fleet's rows with
// the last character, the closing brace, cut off so that row 5 can follow; kFleetShipRows must
// therefore end in exactly that brace.
void GalaxyShipPartsTest::SetUp() {
    FleetTest::SetUp();
    Load<CSV::CSVAssetConfig>(
        "{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'ship.prefab' },"
        "  [81] = Row{ ConfigID = 81, ResourceType = 1, Path = 'ring.prefab' },"
        "  [82] = Row{ ConfigID = 82, ResourceType = 1, Path = 'trail.prefab' },"
        "  [83] = Row{ ConfigID = 83, ResourceType = 1, Path = 'sub_skin.prefab' },"
        "  [84] = Row{ ConfigID = 84, ResourceType = 1, Path = 'affected.prefab' } }");
    // Design 5 carries sub-ship 7 of design 4, a trail and a galaxy scale of 0.
    Load<CSV::CSVAirShipConfig>(std::string(kFleetShipRows).substr(0, std::string(kFleetShipRows).size() - 1) +
                                ", [5] = Row{ Id = 5, LogicSize = '2;2', CircleSize = 4, Speed2 = 10, ShipMode = 80,"
                                "  GalaxyEffectID = 82, EffectShifting = {1, 2}, Subship = {'4#7', '0#7'} } }");
    Load<CSV::CSVSubShipConfig>("{ [7] = Row{ Id = 7, Pos = {3, 4, 90} } }");
    // Skin 9 keeps model 80 for the ship itself and gives sub-ship 7 of design 4 the model 83.
    Load<CSV::CSVShipSkinConfig>("{ [9] = Row{ Id = 9, Mod = 80, SubshipMod = {'4#7#83'} } }");
    Load<CSV::CSVStarRingSkinConfig>("{ [3] = Row{ Id = 3, Type = 0, Model = 81 } }");
    // Spawn puts its record in faction 2, which is how the ring finds this colour.
    Load<CSV::CSVFactionTypeConfig>("{ [2] = Row{ Id = 2, StarringColor = 'FF0000' } }");
    assets->templates["trail.prefab"] =
        R"({"name": "trail", "children": [{"name": "FX", "children": [{"name": "Trail_006"}]}]})";
    assets->templates["Ship/ship_circle.prefab"] = R"({"name": "circle", "components": [{"type": "SpriteRenderer"}]})";
}

// TotalCircleSize is set before Init. A failed Init is reported but does not stop the test, and
// the ship is returned all the same.
GalaxyShip* GalaxyShipPartsTest::Spawn(std::int32_t ringId, std::int32_t skinId) {
    auto record = Fighter(7, {{5, 1}});
    record->SetGalaxyRingId(ringId);
    record->SetGensCampId(2);
    // The fixture remembers one ship for TearDown, so a test should spawn only one, and must set
    // the member to null if it despawns the ship itself.
    ship = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<GalaxyShip>();
    ship->TotalCircleSize = 2.0f;
    EXPECT_TRUE(ship->Init(1, record, CSV::CSVAirShipConfig::Get(5), CSV::CSVShipSkinConfig::Get(skinId)));
    return ship;
}

void GalaxyShipPartsTest::TearDown() {
    if (ship != nullptr) BrennoAsset::ObjectPoolManager::Instance().DespawnClass(ship);
    FleetTest::TearDown();
}

}  // namespace game::testing
