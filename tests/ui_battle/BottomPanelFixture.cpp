/*
 * Prepares the battle and the widget tree that the bottom panel's tests work on. SetUp loads the
 * tables, installs the camera factory, adds the ships and builds the tree, but leaves the panel
 * uninitialised, because a test first picks the kind of battle and the level. StartFreedomAt does
 * that for free battles, and PVE tests start the battle and call Init themselves. Shown and Click
 * then address widgets by their path under the same root.
 */
#include "tests/ui_battle/BottomPanelFixture.h"

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "tests/ui_battle/PartTree.h"

namespace uibattletest {

using game::EFactionType;

BottomPanelTest::BottomPanelTest() = default;
BottomPanelTest::~BottomPanelTest() = default;

void BottomPanelTest::SetUp() {
    BattleScreenTest::SetUp();
    LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
    // The two levels differ only in Reinforce, so a test switches reinforcements on or off by the
    // level number alone.
    Load<game::CSV::CSVLevelDataConfig>(
        "{ [30] = Row{ Id = 30, Reinforce = 1, ListRoundID = {} }, [31] = Row{ Id = 31, Reinforce = 0, "
        "ListRoundID = {} } }");
    // Installed before a test starts its battle, so that the battle gets the recording camera.
    // Until the camera is asked for, cameras.camera stays null.
    Mgr().SetBattleFieldFactory(&cameras);
    // Both own ships are on the defending side and belong to the same player, so faction alone
    // cannot tell them apart; SelfMainAirShipInfo names the main one.
    main = &script.AddShip(EFactionType::Defense, 0, 1000, 0, kOwnPlayer);
    script.data->SelfMainAirShipInfo = main;
    sub = &script.AddShip(EFactionType::Defense, 1, 1000, 0, kOwnPlayer);
    enemy = &script.AddShip(EFactionType::Attacker, 0, 1000, 0, 9);
    // Components follow the colon, and parents such as infoPanel need no entry of their own. The
    // paths are keys that the tests look up again, so the spelling of camareSizePart has to match
    // theirs.
    node = BuildPartTree("bottomPanel", {"followBtn:Image,Button",
                                         "defaultBtn:Image,Button",
                                         "switchBtn:Image,Button",
                                         "showAidBtn:Image,Button",
                                         "airshipInfo",
                                         "infoPanel/aidInfo/lineItem",
                                         "infoPanel/aidInfo/shipFillImg:Image",
                                         "infoPanel/aidInfo/shipNumText:Text",
                                         "joystick",
                                         "infoPanel/aidPart/closeBtn:Image,Button",
                                         "infoPanel/aidPart/Scroll View/Viewport/Content",
                                         "!infoPanel/aidPart/shipItem",
                                         "infoPanel/aidPart/shipItem/aidBtn:Image,Button",
                                         "infoPanel/aidPart/shipItem/showBtn",
                                         "infoPanel/aidPart/shipItem/name:Text",
                                         "infoPanel/aidPart/shipItem/level:Text",
                                         "infoPanel/aidPart/shipItem/cost:Text",
                                         "infoPanel/aidPart/shipItem/power:Text",
                                         "infoPanel/aidPart/shipItem/iconbg/icon:Image",
                                         "camareSizePart/addBtn:Image,DButton",
                                         "camareSizePart/redBtn:Image,DButton"});
}

// The panel is disposed first, while the battle fixture it was built on is still up.
void BottomPanelTest::TearDown() {
    panel.Dispose();
    BattleScreenTest::TearDown();
}

// The level is written before the battle starts and the panel is initialised last, so Init finds
// both the level and the kind of battle settled.
void BottomPanelTest::StartFreedomAt(int32_t dungeon, game::EFreedomSubType subType) {
    script.data->DungeonID = dungeon;
    StartFreedom(subType);
    panel.Init(node);
}

// Reads the node's own flag, so a child of a hidden parent can still count as shown. Ask for the
// node that the panel itself switches.
bool BottomPanelTest::Shown(const char* path) const { return node->Find(path)->gameObject()->activeSelf(); }

// Presses the button component directly, without a pointer, so layout and overlap play no part.
void BottomPanelTest::Click(const char* path) const { node->Find(path)->GetComponent<engine::Button>()->Click(); }

}  // namespace uibattletest
