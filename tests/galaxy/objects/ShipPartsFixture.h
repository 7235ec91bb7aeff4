#pragma once

// The ship parts' tests: the fleet fixture with the prefabs of a ship (80), its ring (81),
// trail (82), a sub-ship skin (83) and the affected effect (84), design 5 carrying sub-ship 7
// of design 4 with a trail and a galaxy scale of 0, skin 9, ring skin 3 and faction 2's
// ring colour.

#include <cstdint>

#include "tests/galaxy/objects/FleetFixture.h"

namespace game {
class GalaxyShip;
}  // namespace game

namespace game::testing {

class GalaxyShipPartsTest : public FleetTest {
protected:
    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    GalaxyShipPartsTest();
    ~GalaxyShipPartsTest() override;
    void SetUp() override;
    void TearDown() override;

    // A pooled ship of design 5 for player 7 of faction 2, on that ring and skin.
    GalaxyShip* Spawn(std::int32_t ringId, std::int32_t skinId = 0);

    GalaxyShip* ship = nullptr;
};

}  // namespace game::testing
