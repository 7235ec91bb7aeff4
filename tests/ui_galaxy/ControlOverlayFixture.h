#pragma once

// The galaxy control overlay's tests: the galaxy screens' fixture with a declare time of
// 10 s and the overlay built from its node paths (the mini-map, the declare bars, the
// follow tip, the gate item) and initialised.

#include <cstdint>
#include <string>

#include "tests/ui_galaxy/GalaxyHudFixture.h"
#include "ui/galaxy/UIGalaxyCtrlResident.h"

namespace galaxyhudtest {

class ControlOverlayTest : public GalaxyHudTest {
protected:
    ControlOverlayTest();
    ~ControlOverlayTest() override;
    void SetUp() override;
    void TearDown() override;

    static void Declare(std::int64_t playerId);
    game::UIGalaxyCtrlResident::UIDeclare* Bar(std::int64_t playerId);
    static std::string Percent(game::UIGalaxyCtrlResident::UIDeclare* bar);
    bool Shown(const char* path);

    engine::Transform* root = nullptr;
    game::UIGalaxyCtrlResident* overlay = nullptr;
};

}  // namespace galaxyhudtest
