// The map's layers of room objects: the nebulas, the sun monsters and the player ports.

#include "galaxy/objects/GalaxyScenery.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/objects/SunMonster.h"
#include "tests/ui_galaxy/MiniMapFixture.h"

namespace galaxyhudtest {
namespace {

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
