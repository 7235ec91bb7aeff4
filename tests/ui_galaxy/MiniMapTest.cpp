#include "config/tables/CSVFactionTypeConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "galaxy/objects/GalaxyFleet.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/GalaxyNpc.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyScenery.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/objects/SunMonster.h"
#include "platform/engine/ui/Image.h"
#include "tests/ui_galaxy/GalaxyHudFixture.h"
#include "ui/galaxy/UIGalaxyMinMapView.h"

namespace galaxyhudtest {
namespace {

using game::GameEventCenter;
using game::GameEventID;

// The mini-map's template: the texts, the tap area and one container per layer, each with
// its template marker (an image).
std::vector<std::string> MiniMapTree() {
    std::vector<std::string> entries = {"bg/txt_name:Text", "bg/coord_x:Text", "bg/coord_y:Text", "map:Button",
                                        "!hideEffect"};
    for (const char* container : {"ships", "npcs", "ports", "portals", "static", "mine", "suns", "rockbelts", "planets",
                                  "monsters", "playerPorts"}) {
        entries.push_back(std::string("!map/") + container + "/marker:Image");
    }
    return entries;
}

class MiniMapTest : public GalaxyHudTest {
protected:
    void SetUp() override {
        GalaxyHudTest::SetUp();
        Load<game::CSV::CSVGalaxyConfig>(
            "{ [3] = Row{ GalaxyID = 3, Name = 100, MinMap = 0.1, MinMap2 = 0.5, Type = 2 } }");
        Load<game::CSV::CSVGalaxySunConfig>("{ [9] = Row{ ID = 9, Name = 300 } }");
        Load<game::CSV::CSVFactionTypeConfig>("{ [2] = Row{ Id = 2, StarringColor = '00FF00' } }");
        world.conf = game::CSV::CSVGalaxyConfig::Get(3);
        world.galaxyId = 3;
        auto own = std::make_shared<game::pb::ProtoFighterInfo>();
        own->SetPlayerId(kOwnPlayer);
        game::GalaxyPlayerManager::Instance().MyFightInfo = own;
        root = BuildPartTree("minMap", MiniMapTree());
        map.Init(root);
    }
    void TearDown() override {
        map.Dispose();
        game::GalaxyPlayerManager::Instance().MyFightInfo = nullptr;
        GalaxyHudTest::TearDown();
    }

    // Past the sync interval, as the overlay's frames call the map.
    void Sync() {
        Frames(2, kFrame);
        map.Update();
    }
    std::string TextAt(const char* path) { return root->Find(path)->GetComponent<engine::Text>()->text(); }
    engine::Transform* Container(const char* name) { return root->Find(std::string("map/") + name); }
    // The markers a layer made: the container's children after its template. Destroyed
    // markers go at the end of the frame.
    std::vector<engine::Transform*> Markers(const char* name) {
        const std::vector<engine::Transform*>& children = Container(name)->children();
        return std::vector<engine::Transform*>(children.begin() + 1, children.end());
    }

    FakeFleet Other(std::int64_t id, Vector2 pos, std::int32_t camp) {
        FakeFleet fleet;
        fleet.ship.uid = id;
        fleet.ship.pos = pos;
        fleet.ship.data->SetPlayerId(id);
        fleet.ship.data->SetGensCampId(camp);
        return fleet;
    }

    engine::Transform* root = nullptr;
    game::UIGalaxyMinMapView map;
};

TEST_F(MiniMapTest, MarkersSitAtTheirScaledCoordinatesAroundTheOwnShip) {
    OwnFleet({300.0f, -200.0f});
    FakeFleet other = Other(8, {350.0f, -200.0f}, 2);
    world.fleets.emplace_back(8, &other);
    game::GalaxyMine mine;
    mine.SetCoord({350.0f, -200.0f});
    mine.Data = std::make_shared<game::pb::ProtoGalaxyMineInfo>();
    mine.Data->SetSrlId(70);
    world.objects.mines = {&mine};

    map.SetGalaxyID();
    map.Show();
    Sync();

    EXPECT_EQ(TextAt("bg/txt_name"), "line");
    EXPECT_EQ(TextAt("bg/coord_x"), "X 300");
    EXPECT_EQ(TextAt("bg/coord_y"), "Y -200");
    for (const char* container : {"ships", "mine", "playerPorts"}) {
        EXPECT_EQ(LocalOf(Container(container)), engine::Vector3(-30.0f, 20.0f, 0.0f)) << container;
    }
    const engine::Transform* otherMarker = map.mShipView.dict.At(8).get();
    EXPECT_EQ(LocalOf(const_cast<engine::Transform*>(otherMarker)), engine::Vector3(35.0f, -20.0f, 0.0f));
    ASSERT_EQ(Markers("mine").size(), 1u);
    EXPECT_EQ(LocalOf(Markers("mine")[0]), engine::Vector3(35.0f, -20.0f, 0.0f));
    EXPECT_EQ(Markers("mine")[0]->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    // The own ship is white, another fleet takes its camp's colour.
    EXPECT_EQ(map.mShipView.dict.At(kOwnPlayer)->GetComponent<engine::Image>()->color(), engine::Color::white());
    EXPECT_EQ(otherMarker->GetComponent<engine::Image>()->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));

    GameEventCenter::Instance().Post(GameEventID::GalaxyMineDel, &mine);
    Frame();
    EXPECT_TRUE(Markers("mine").empty());
    map.Hide();
    Frame();
    EXPECT_TRUE(Markers("ships").empty());
}

TEST_F(MiniMapTest, TheNebulaLayerMarksNebulasPlainlyAndTheMiniMapHasNone) {
    game::GalaxyNebula nebula;
    nebula.SetCoord({350.0f, -200.0f});
    world.objects.nebulas = {&nebula, nullptr};
    engine::Transform* container = BuildPartTree("nebulas", {"!marker:Image"});
    game::GalaxyNebulaView nebulas;
    nebulas.Init(container);
    nebulas.Show();
    ASSERT_EQ(nebulas.list.size(), 1u);
    EXPECT_EQ(LocalOf(nebulas.list[0]->transform()), engine::Vector3(35.0f, -20.0f, 0.0f));
    EXPECT_EQ(nebulas.list[0]->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    world.on = false;
    nebulas.Hide();
    nebulas.Show();
    EXPECT_TRUE(nebulas.list.empty()) << "no room, no markers";
    EXPECT_EQ(map.galaxyMiniMapBaseViews.size(), 11u) << "the mini-map's eleven layers, no nebulas";
}

TEST_F(MiniMapTest, CoordinatesAreTruncatedTowardZero) {
    OwnFleet({-12.7f, 3.9f});
    map.Show();
    Sync();
    EXPECT_EQ(TextAt("bg/coord_x"), "X -12");
    EXPECT_EQ(TextAt("bg/coord_y"), "Y 3");
}

TEST_F(MiniMapTest, FleetsComeAndGoByEventsOnlyWhileShown) {
    OwnFleet({0.0f, 0.0f});
    FakeFleet other = Other(8, {10.0f, 0.0f}, 5);
    FakeFleet npc = Other(90, {-10.0f, 0.0f}, 0);
    game::GalaxyFleet otherFleet;
    game::GalaxyNpc npcFleet;
    world.views = {{&otherFleet, &other}, {&npcFleet, &npc}};
    auto& events = GameEventCenter::Instance();
    map.Show();
    ASSERT_EQ(Markers("ships").size(), 1u);
    events.Post(GameEventID::GalaxyPortAddShip, &otherFleet);
    events.Post(GameEventID::GalaxyPortAddShip, &otherFleet);
    EXPECT_EQ(Markers("ships").size(), 2u) << "a second add of a marked key does nothing";
    EXPECT_EQ(map.mShipView.dict.At(8)->GetComponent<engine::Image>()->color(), engine::Color::white())
        << "a camp without a faction row is white";
    events.Post(GameEventID::GalaxyPortAddNpc, &npcFleet);
    EXPECT_EQ(Markers("npcs").size(), 1u);
    events.Post(GameEventID::GalaxyPortDelShip, &otherFleet);
    events.Post(GameEventID::GalaxyPortDelNpc, &npcFleet);
    Frame();
    EXPECT_EQ(Markers("ships").size(), 1u);
    EXPECT_TRUE(Markers("npcs").empty());
    map.Hide();
    Frame();
    events.Post(GameEventID::GalaxyPortAddShip, &otherFleet);
    EXPECT_TRUE(Markers("ships").empty());
}

TEST_F(MiniMapTest, AHideMipMapBuffShowsTheArtOnlyAndATapInASunRoomOpensNothing) {
    OwnFleet({0.0f, 0.0f});
    world.hideMipMap = 1.0f;
    map.Show();
    EXPECT_TRUE(root->Find("hideEffect")->gameObject()->activeSelf());
    EXPECT_FALSE(root->Find("bg")->gameObject()->activeSelf());
    EXPECT_TRUE(Markers("ships").empty());
    EXPECT_EQ(GameEventCenter::Instance().HandlerCount(GameEventID::GalaxyPortAddShip), 0);
    map.Hide();

    world.hideMipMap = 0.0f;
    world.sunId = 9;
    map.SetGalaxyID();
    EXPECT_EQ(TextAt("bg/txt_name"), "{0}失去了");
    map.Show();
    ClearLog();
    root->Find("map")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(map.galaxyID, 0) << "the galaxy is left as it was";
    EXPECT_FALSE(AnyLogHolds("galaxy_building_resource_pop")) << "a sun room opens no pop-up";
    world.sunId = 0;
    root->Find("map")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(AnyLogHolds("galaxy_building_resource_pop")) << "a galaxy room asks for the information pop-up";
}

// The sun monsters' and the player ports' layers: one marker per room object with a
// record, filed under its serial, none for a null object or one without a record; a
// second add of a filed serial adds nothing, a removal destroys the marker.
TEST_F(MiniMapTest, RoomObjectLayersMarkEachObjectWithARecordOnceUnderItsSerial) {
    OwnFleet({0.0f, 0.0f});
    game::SunMonster monster;
    game::SunMonster bareMonster;
    monster.SetCoord({20.0f, 0.0f});
    monster.Data = std::make_shared<game::pb::ProtoBattleSunMonsterInfo>();
    monster.Data->SetSrlId(5);
    game::PlayerStarPort port;
    game::PlayerStarPort barePort;
    port.SetCoord({0.0f, 20.0f});
    port.Data = std::make_shared<game::pb::ProtoPlayerStarPortInfo>();
    port.Data->SetSrlId(6);
    world.objects.sunMonsters = {&monster, nullptr, &bareMonster};
    world.objects.playerPorts = {&port, nullptr, &barePort};
    map.Show();

    auto check = [&](const char* container, auto& view, auto* object, auto* bare, std::int64_t serial,
                     engine::Vector3 local, auto add, auto remove) {
        ASSERT_EQ(Markers(container).size(), 1u) << container;
        ASSERT_TRUE(view.dict.ContainsKey(serial)) << container;
        EXPECT_EQ(LocalOf(view.dict.At(serial).get()), local) << container;
        (view.*add)(object);
        (view.*add)(bare);
        (view.*add)(nullptr);
        EXPECT_EQ(Markers(container).size(), 1u) << container << ": nothing more is marked";
        (view.*remove)(bare);
        (view.*remove)(object);
        Frame();
        EXPECT_TRUE(Markers(container).empty()) << container;
        EXPECT_FALSE(view.dict.ContainsKey(serial)) << container;
    };
    check("monsters", map.mSunMonsterView, &monster, &bareMonster, 5, engine::Vector3(2.0f, 0.0f, 0.0f),
          &game::SunMonsterView::AddSunMonster, &game::SunMonsterView::RemoveSunMonster);
    check("playerPorts", map.mPlayerPortView, &port, &barePort, 6, engine::Vector3(0.0f, 2.0f, 0.0f),
          &game::PlayerPortView::AddPlayerPort, &game::PlayerPortView::RemovePlayerPort);
}

}  // namespace
}  // namespace galaxyhudtest
