#pragma once

// The mini-map's tests: the galaxy screens' fixture with galaxy 3 (mini-map scales 0.1
// and 0.5), sun 9, faction 2 coloured green, the own fighter record and the mini-map
// built from its template (the texts, the tap area and one container per layer, each
// with its template marker).

#include <cstdint>
#include <string>
#include <vector>

#include "tests/ui_galaxy/GalaxyHudFixture.h"
#include "ui/galaxy/UIGalaxyMinMapView.h"

namespace galaxyhudtest {

class MiniMapTest : public GalaxyHudTest {
protected:
    MiniMapTest();
    ~MiniMapTest() override;
    void SetUp() override;
    void TearDown() override;

    // Past the sync interval, as the overlay's frames call the map.
    void Sync();
    std::string TextAt(const char* path);
    engine::Transform* Container(const char* name);
    // The markers a layer made: the container's children after its template. Destroyed
    // markers go at the end of the frame.
    std::vector<engine::Transform*> Markers(const char* name);
    FakeFleet Other(std::int64_t id, Vector2 pos, std::int32_t camp);

    // The design rows, loaded in a source of their own (each table's loader is a template).
    void LoadRows();

    engine::Transform* root = nullptr;
    game::UIGalaxyMinMapView map;
};

}  // namespace galaxyhudtest
