#pragma once

// The ore panel's tests: the galaxy screens' fixture with the licence and mine rows, the
// own fighter record (licence level 1, two uses spent) and the ore panel built from its
// node paths with a 3 s mining cycle.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tests/ui_galaxy/GalaxyHudFixture.h"

namespace game {
class GalaxyPlayerManager;
class UIGalaxyOreView;
}  // namespace game

namespace galaxyhudtest {

class OrePanelTest : public GalaxyHudTest {
protected:
    OrePanelTest();
    ~OrePanelTest() override;
    void SetUp() override;
    void TearDown() override;

    static game::GalaxyPlayerManager& State();
    // The panel at a mine of row `id`, serial 99.
    void AtMine(std::int32_t id);
    std::size_t Requests();

    engine::Transform* root = nullptr;
    game::UIGalaxyOreView* ore = nullptr;
    std::shared_ptr<game::pb::ProtoFighterInfo> own;
};

}  // namespace galaxyhudtest
