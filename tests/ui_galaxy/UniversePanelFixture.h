#pragma once

// The universe panel's tests: the universe screens' fixture with the panel built from
// its node paths, the legend switches' keys of player 7 over empty player prefs, the
// names' switch events recorded as "id(on)", constellations of kinds 2 and 1 (2 first in
// the table) and one without a kind, galaxies 5 and 6, union port 21 and player port 11.

#include <memory>
#include <string>
#include <vector>

#include "tests/ui_galaxy/UniverseScreensFixture.h"

namespace engine {
class Toggle;
}
namespace game::pb {
class S2CGetGensGalaxyPorts;
class S2CGetSelfPlayerStarPort;
}  // namespace game::pb
namespace UI {
enum class UIUniverseToggleType : std::int32_t;
class UIUniverseToggleInfoWidget;
class UIUniverseView;
}  // namespace UI

namespace game::testing {

class UniversePanelTest : public UniverseScreensTest {
protected:
    UniversePanelTest();
    ~UniversePanelTest() override;
    void SetUp() override;
    void TearDown() override;

    // Builds the panel, its union legend switch on or off in the template, and shows it.
    void OpenPanel(bool unionOn = true);
    UI::UIUniverseToggleInfoWidget& Widget();
    // The names of the shown boxes of a tab.
    std::vector<std::string> Boxes(UI::UIUniverseToggleType type);
    engine::Toggle* Tab(const char* name);
    // Union ports of galaxy 5: serials 30, 10, 20, 15, 25 and 5 in states 2, 0, 2, 1, 3 and
    // 2 (20 of a port without a row; 5 named).
    static std::shared_ptr<pb::S2CGetGensGalaxyPorts> UnionPorts();
    // The player's ports 900 in galaxy 5, 800 in none and 700 in galaxy 6.
    static std::shared_ptr<pb::S2CGetSelfPlayerStarPort> PlayerPorts();

    engine::Transform* root = nullptr;
    UI::UIUniverseView* panel = nullptr;
    std::vector<std::string> names;

private:
    // The design rows, loaded in a source of their own (each table's loader is a template).
    void LoadRows();
};

}  // namespace game::testing
