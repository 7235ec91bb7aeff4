// The galaxy objects' fleets and ships as the galaxy screens see them.

#include <gtest/gtest.h>

#include "galaxy/objects/GalaxyFleet.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyShip.h"
#include "ui/galaxy/GalaxyHudFleets.h"

namespace game {
namespace {

// A view stands for its place and not for one ship: the fleet's view and its ship view keep their
// addresses while the ship behind them changes. Code that holds an IHudShip must therefore read
// UID again and not take the pointer as the ship's identity.
TEST(HudFleetViewsTest, AFleetHasOneViewWhoseMainShipFollowsTheFleet) {
    HudFleetViews views;
    GalaxyFleet fleet;
    EXPECT_EQ(views.Of(nullptr), nullptr);
    IHudFleet* view = views.Of(&fleet);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(views.Of(&fleet), view);
    EXPECT_EQ(view->Main(), nullptr) << "no main ship yet";

    GalaxyShip other;
    other.UID = 8;
    other.SetPos({3.5f, -2.0f});
    other.Data = std::make_shared<pb::ProtoFighterInfo>();
    other.Data->SetPlayerId(8);
    other.circleColor = engine::Color(1.0f, 0.0f, 0.2f, 1.0f);
    fleet.Main = &other;
    IHudShip* ship = view->Main();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->UID(), 8);
    EXPECT_EQ(ship->Pos(), engine::Vector2(3.5f, -2.0f));
    EXPECT_EQ(ship->Data()->playerId(), 8);
    EXPECT_EQ(ship->NpcConf(), nullptr);
    // Each colour part is scaled to 255 and written in hex, so 0.2 becomes 51, or 33; alpha is
    // left out.
    EXPECT_EQ(ship->CircleColor(), "#FF0033");
    EXPECT_EQ(ship->Rotation(), engine::Quaternion::identity()) << "no scene object yet";
    EXPECT_FALSE(ship->IsOwnMainShip());

    GalaxyMainShip own;
    own.UID = 1;
    fleet.Main = &own;
    EXPECT_EQ(view->Main(), ship) << "the same view, now of the new main ship";
    EXPECT_EQ(ship->UID(), 1);
    EXPECT_TRUE(ship->IsOwnMainShip());
    EXPECT_EQ(ship->Data(), nullptr);
    // The fleet was declared before both ships and so outlives them; clearing Main keeps it from
    // pointing at a destroyed ship.
    fleet.Main = nullptr;
}

}  // namespace
}  // namespace game
