// The mini-map: markers at their scaled coordinates around the own ship, the coordinates'
// texts and the hide-mip-map buff and the tap on the map.

#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyMine.h"
#include "platform/engine/ui/Image.h"
#include "tests/ui_galaxy/MiniMapFixture.h"

namespace galaxyhudtest {
namespace {

using game::GameEventCenter;
using game::GameEventID;

// Drives the mini-map through a fake world: each test places the own fleet, shows the map and
// reads markers, texts and active nodes back from its tree. Positions and texts are read after
// Show and then Sync. A tap is judged by the log, which is cleared just before the first click.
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
        // The layers move against the own ship at the galaxy row's scale of 0.1: (300, -200) gives
        // (-30, 20).
        EXPECT_EQ(LocalOf(Container(container)), engine::Vector3(-30.0f, 20.0f, 0.0f)) << container;
    }
    const engine::Transform* otherMarker = map.mShipView.dict.At(8).get();
    // Markers keep absolute map positions, so 350 * 0.1 = 35; with the layer at -30 the other ship
    // appears 5 to the right of the own one.
    EXPECT_EQ(LocalOf(const_cast<engine::Transform*>(otherMarker)), engine::Vector3(35.0f, -20.0f, 0.0f));
    ASSERT_EQ(Markers("mine").size(), 1u);
    EXPECT_EQ(LocalOf(Markers("mine")[0]), engine::Vector3(35.0f, -20.0f, 0.0f));
    EXPECT_EQ(Markers("mine")[0]->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    // The own ship is white, another fleet takes its camp's colour.
    EXPECT_EQ(map.mShipView.dict.At(kOwnPlayer)->GetComponent<engine::Image>()->color(), engine::Color::white());
    // The other fleet's camp 2 selects the faction row whose colour is 00FF00, hence pure green.
    EXPECT_EQ(otherMarker->GetComponent<engine::Image>()->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));

    GameEventCenter::Instance().Post(GameEventID::GalaxyMineDel, &mine);
    Frame();
    EXPECT_TRUE(Markers("mine").empty());
    map.Hide();
    Frame();
    EXPECT_TRUE(Markers("ships").empty());
}

// Flooring would give -13 for -12.7, and rounding would give -13 and 4, so these two values tell
// truncation apart from both.
TEST_F(MiniMapTest, CoordinatesAreTruncatedTowardZero) {
    OwnFleet({-12.7f, 3.9f});
    map.Show();
    Sync();
    EXPECT_EQ(TextAt("bg/coord_x"), "X -12");
    EXPECT_EQ(TextAt("bg/coord_y"), "Y 3");
}

TEST_F(MiniMapTest, AHideMipMapBuffShowsTheArtOnlyAndATapInASunRoomOpensNothing) {
    OwnFleet({0.0f, 0.0f});
    world.hideMipMap = 1.0f;
    map.Show();
    EXPECT_TRUE(root->Find("hideEffect")->gameObject()->activeSelf());
    EXPECT_FALSE(root->Find("bg")->gameObject()->activeSelf());
    EXPECT_TRUE(Markers("ships").empty());
    // Under the buff the map must not subscribe either, or a ship event could still add a marker
    // to the hidden map.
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
    // Only the room changes here, with no new SetGalaxyID or Show, so the tap has to read the sun
    // id when it happens.
    world.sunId = 0;
    root->Find("map")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(AnyLogHolds("galaxy_building_resource_pop")) << "a galaxy room asks for the information pop-up";
}

}  // namespace
}  // namespace galaxyhudtest
