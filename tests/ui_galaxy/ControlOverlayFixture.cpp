// The control overlay fixture's set-up, tear-down and helpers, compiled once for its tests.

#include "tests/ui_galaxy/ControlOverlayFixture.h"

namespace galaxyhudtest {

using game::GameEventCenter;
using game::GameEventID;
using game::UIGalaxyCtrlResident;

// Builds the control overlay from a written list of node paths and initialises it, leaving the
// show to each test. Declare starts a bar through the event center, as the game would, and Bar,
// Percent and Shown read the result. The overlay is disposed before the base fixture takes down
// the world it works with.
ControlOverlayTest::ControlOverlayTest() = default;
ControlOverlayTest::~ControlOverlayTest() = default;

void ControlOverlayTest::SetUp() {
    GalaxyHudTest::SetUp();
    LoadGlobals("{ {'StarGuideDeclareTime', '10', 1} }");
    root = BuildPartTree(
        "galaxyCtrlResident",
        {"panel/bottomPanel/joystick", "panel/minMap/bg/txt_name:Text", "panel/minMap/map:Button",
         "!panel/minMap/map/ships/marker:Image", "panel/btn_galaxy:Button", "panel/galaxyEventBtn:Button",
         "findPathName:Text", "follower", "declare/declareItem:Slider", "declare/declareItem/txt_declareValue:Text",
         "boss", "!gate:Button,UIPlayerProtalItemView={\"m_txt_name\": {\"object\": \"gate/name\"}}", "gate/name:Text",
         ":UIGalaxyCtrlResident={\"playerProtalItemView\": {\"object\": \"gate\"}, \"InitTime\": -5, "
         "\"switchSceneTime\": -5}"});
    overlay = root->GetComponent<UIGalaxyCtrlResident>();
    // A failed assertion ends the set-up here and skips the test body, but the tear-down still
    // runs, hence its null check.
    ASSERT_NE(overlay, nullptr);
    overlay->Init();
}

void ControlOverlayTest::TearDown() {
    if (overlay) overlay->Dispose();
    Frame();
    GalaxyHudTest::TearDown();
}

void ControlOverlayTest::Declare(std::int64_t playerId) {
    GameEventCenter::Instance().Post(GameEventID::StartDeclareBattle, playerId);
}

UIGalaxyCtrlResident::UIDeclare* ControlOverlayTest::Bar(std::int64_t playerId) {
    // Find gives null for a player without a bar. The returned pointer does not own the bar, so it
    // dangles once the overlay removes it.
    std::unique_ptr<UIGalaxyCtrlResident::UIDeclare>* bar = overlay->playerDecalares.Find(playerId);
    return bar != nullptr ? bar->get() : nullptr;
}

std::string ControlOverlayTest::Percent(UIGalaxyCtrlResident::UIDeclare* bar) { return bar->txt_declareValue->text(); }

bool ControlOverlayTest::Shown(const char* path) { return root->Find(path)->gameObject()->activeSelf(); }

}  // namespace galaxyhudtest
