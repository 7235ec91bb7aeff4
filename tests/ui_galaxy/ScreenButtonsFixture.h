#pragma once

// The galaxy screens' buttons pressed as a player presses them: the universe screens'
// fixture with the UI hierarchy, galaxy 5 (a gate to galaxy 6) and galaxy 6, the
// information pop's and the universe panel's templates with the buttons they name, and
// the universe resources' script callback recorded.

#include "tests/ui_galaxy/UniverseScreensFixture.h"

namespace game {
class GalaxyRoom;
}
namespace UI {
class UIGalaxyBuildingResourceView;
}

namespace game::testing {

class ScreenButtonsTest : public UniverseScreensTest {
protected:
    ScreenButtonsTest();
    ~ScreenButtonsTest() override;
    void SetUp() override;
    void TearDown() override;

    // Opens the information pop of galaxy 5 from the universe map or inside `room`.
    UI::UIGalaxyBuildingResourceView* OpenPop(GalaxyRoom* room);
    static bool PopOpen();
};

}  // namespace game::testing
