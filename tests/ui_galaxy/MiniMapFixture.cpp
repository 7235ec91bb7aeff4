// The mini-map fixture's set-up, tear-down and helpers, compiled once for its tests.

#include "tests/ui_galaxy/MiniMapFixture.h"

#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/objects/GalaxyPlayerManager.h"

namespace galaxyhudtest {
namespace {

std::vector<std::string> MiniMapTree() {
    std::vector<std::string> entries = {"bg/txt_name:Text", "bg/coord_x:Text", "bg/coord_y:Text", "map:Button",
                                        "!hideEffect"};
    // Each layer gets a container with one marker as its template, which the map needs in order to
    // make the others. A new layer must be added here as well.
    for (const char* container : {"ships", "npcs", "ports", "portals", "static", "mine", "suns", "rockbelts", "planets",
                                  "monsters", "playerPorts"}) {
        entries.push_back(std::string("!map/") + container + "/marker:Image");
    }
    return entries;
}

}  // namespace

MiniMapTest::MiniMapTest() = default;
MiniMapTest::~MiniMapTest() = default;

// The order matters: the design rows come first because the galaxy's row is looked up in them, and
// the world, the own fighter and the tree must be ready before Init.
void MiniMapTest::SetUp() {
    GalaxyHudTest::SetUp();
    LoadRows();
    world.conf = game::CSV::CSVGalaxyConfig::Get(3);
    world.galaxyId = 3;
    auto own = std::make_shared<game::pb::ProtoFighterInfo>();
    own->SetPlayerId(kOwnPlayer);
    game::GalaxyPlayerManager::Instance().MyFightInfo = own;
    root = BuildPartTree("minMap", MiniMapTree());
    map.Init(root);
}

// The map is disposed of while its tree and world still exist. The player manager outlives the
// test, so the own fighter is taken out of it, or the next test would start with it.
void MiniMapTest::TearDown() {
    map.Dispose();
    game::GalaxyPlayerManager::Instance().MyFightInfo = nullptr;
    GalaxyHudTest::TearDown();
}

// The map is a member of the fixture and not a component in the tree, so the frames only move the
// time on and Update is called by hand.
void MiniMapTest::Sync() {
    Frames(2, kFrame);
    map.Update();
}

std::string MiniMapTest::TextAt(const char* path) { return root->Find(path)->GetComponent<engine::Text>()->text(); }

engine::Transform* MiniMapTest::Container(const char* name) { return root->Find(std::string("map/") + name); }

// Returns a copy, so markers made later are not in it. The container must hold its template, since
// the first child is skipped without a check.
std::vector<engine::Transform*> MiniMapTest::Markers(const char* name) {
    const std::vector<engine::Transform*>& children = Container(name)->children();
    return std::vector<engine::Transform*>(children.begin() + 1, children.end());
}

// The fleet is returned by value. A test that registers its address must first keep it in a
// variable that lives as long as the map uses it.
FakeFleet MiniMapTest::Other(std::int64_t id, Vector2 pos, std::int32_t camp) {
    FakeFleet fleet;
    fleet.ship.uid = id;
    fleet.ship.pos = pos;
    fleet.ship.data->SetPlayerId(id);
    fleet.ship.data->SetGensCampId(camp);
    return fleet;
}

}  // namespace galaxyhudtest
