// The mini-map's fleets: markers that come and go by the fleet events while it is shown.

#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyFleet.h"
#include "galaxy/objects/GalaxyNpc.h"
#include "platform/engine/ui/Image.h"
#include "tests/ui_galaxy/MiniMapFixture.h"

namespace galaxyhudtest {
namespace {

using game::GameEventCenter;
using game::GameEventID;

TEST_F(MiniMapTest, FleetsComeAndGoByEventsOnlyWhileShown) {
    // The own ship accounts for the one marker found after Show, so the counts below are one
    // higher than the number of other fleets.
    OwnFleet({0.0f, 0.0f});
    FakeFleet other = Other(8, {10.0f, 0.0f}, 5);
    FakeFleet npc = Other(90, {-10.0f, 0.0f}, 0);
    game::GalaxyFleet otherFleet;
    game::GalaxyNpc npcFleet;
    // Events carry the galaxy object, while the map draws from its view. These pairs lead from one
    // to the other and have to be set before the first event.
    world.views = {{&otherFleet, &other}, {&npcFleet, &npc}};
    auto& events = GameEventCenter::Instance();
    map.Show();
    ASSERT_EQ(Markers("ships").size(), 1u);
    events.Post(GameEventID::GalaxyPortAddShip, &otherFleet);
    events.Post(GameEventID::GalaxyPortAddShip, &otherFleet);
    EXPECT_EQ(Markers("ships").size(), 2u) << "a second add of a marked key does nothing";
    // The marker's key is the ship's id, 8. Camp 5 has no faction row, so the marker falls back to
    // white.
    EXPECT_EQ(map.mShipView.dict.At(8)->GetComponent<engine::Image>()->color(), engine::Color::white())
        << "a camp without a faction row is white";
    events.Post(GameEventID::GalaxyPortAddNpc, &npcFleet);
    EXPECT_EQ(Markers("npcs").size(), 1u);
    events.Post(GameEventID::GalaxyPortDelShip, &otherFleet);
    events.Post(GameEventID::GalaxyPortDelNpc, &npcFleet);
    // Removed markers remain children until the frame ends, so counting without this step would
    // still find them.
    Frame();
    EXPECT_EQ(Markers("ships").size(), 1u);
    EXPECT_TRUE(Markers("npcs").empty());
    map.Hide();
    Frame();
    // Hiding has cleared the own marker too, and an add posted now must not bring any back.
    events.Post(GameEventID::GalaxyPortAddShip, &otherFleet);
    EXPECT_TRUE(Markers("ships").empty());
}

}  // namespace
}  // namespace galaxyhudtest
