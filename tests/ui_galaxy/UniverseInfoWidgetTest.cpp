// The universe panel's information widget: the port lists of the replies, the
// constellation kinds, the mark tab and folding.

#include <string>
#include <vector>

#include "core/events/GameEventCenter.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/ui_galaxy/UniversePanelFixture.h"
#include "ui/galaxy/UIUniverseToggleInfoWidget.h"

namespace game::testing {
namespace {

using UI::UIUniverseToggleType;

// Both requests go out on opening, the union ports through the logic proxy and the player's own
// through the battle proxy. The replies are posted by hand, since the proxies only record.
TEST_F(UniversePanelTest, PortsInUseAreListedBySerialThePlayersFirst) {
    OpenPanel();
    EXPECT_EQ(logicSent->All<pb::C2SGetGensGalaxyPorts>().size(), 1u);
    EXPECT_EQ(sent->All<pb::C2SGetSelfPlayerStarPort>().size(), 1u);
    EXPECT_FALSE(Widget().mUnfold) << "each show starts folded";
    Widget().UnfoldClick();
    Tab("TogStarport")->SetIsOn(true);
    EXPECT_TRUE(Boxes(UIUniverseToggleType::Starport).empty()) << "before the replies";
    EXPECT_EQ(TextAt(root, "panel/Middle/ToggleInfo/StarportInfo/LabTip"), "T:NoneStarportTip");

    GameEventCenter::Instance().Post(GameEventID::OnS2CGetGensGalaxyPorts, UnionPorts());
    GameEventCenter::Instance().Post(GameEventID::OnS2CGetSelfPlayerStarPort, PlayerPorts());
    EXPECT_TRUE(Boxes(UIUniverseToggleType::Starport).empty()) << "a shown tab keeps its rows";
    // The rows are built when the tab is switched on, so it takes an off and on to bring the
    // stored replies into the list.
    Tab("TogStarport")->SetIsOn(false);
    Tab("TogStarport")->SetIsOn(true);
    EXPECT_EQ(Boxes(UIUniverseToggleType::Starport),
              (std::vector<std::string>{"T:110", "T:110", "NamedLv.4", "", "T:210Lv.4"}))
        << "players 700, 900 (800 has no galaxy); union 5, 20 (no row: level 0), 30";
    EXPECT_EQ(TextAt(root, "panel/Middle/ToggleInfo/StarportInfo/LabTip"), "");
    // Box 1 is the player's port 900 in galaxy 5, whose row has the coordinates (50, 60).
    Widget().mUniverseInfoCacheDic.at(UIUniverseToggleType::Starport)->mInfoBoxList[1]->Click();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"CameraAniMove(50, 60)"}));
}

// Row 1 comes first and has Position 2, so that kind is shown first, with rows 1 and 4; row 4
// alone has a level set. Row 3 has Position 0 and appears under neither kind.
TEST_F(UniversePanelTest, TheConstellationButtonAlternatesTheKindsFirstInTableOrder) {
    OpenPanel();
    Widget().UnfoldClick();
    EXPECT_EQ(Boxes(UIUniverseToggleType::Constellation), (std::vector<std::string>{"T:101", "T:104Lv.3"}));
    const char* label = "panel/Middle/ToggleInfo/ConstellationInfo/BtnConstellationType/LabConstellationType";
    EXPECT_EQ(TextAt(root, label), "T:9982");
    // The dictionary's entries share a base type, and TypeClick belongs to the constellation tab's
    // own class, so the cast must go with this key.
    auto& info = static_cast<UI::UIUniverseConstellationInfo&>(
        *Widget().mUniverseInfoCacheDic.at(UIUniverseToggleType::Constellation));
    info.TypeClick();
    EXPECT_EQ(Boxes(UIUniverseToggleType::Constellation), (std::vector<std::string>{"T:102"}));
    EXPECT_EQ(TextAt(root, label), "T:9981");
    info.TypeClick();
    EXPECT_EQ(TextAt(root, label), "T:9982");
    // Two presses have led back to the first kind, so box 0 is row 1 again, at (10, 20).
    info.mInfoBoxList[0]->Click();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"CameraAniMove(10, 20)"}));
}

TEST_F(UniversePanelTest, AMarkAppearsAtOnceWhileTheTabIsShownAndFoldingStopsListening) {
    OpenPanel();
    Widget().UnfoldClick();
    Tab("TogGalaxyMark")->SetIsOn(true);
    EXPECT_EQ(TextAt(root, "panel/Middle/ToggleInfo/GalaxyMarkInfo/LabTip"), "T:NoneGalaxyMarkTip");
    universe.marks = {5};
    // The event carries no list: the marks are read from the world, so they must be changed before
    // it is posted.
    GameEventCenter::Instance().Post(GameEventID::GalaxyMarkRefresh);
    EXPECT_EQ(Boxes(UIUniverseToggleType::GalaxyMark), (std::vector<std::string>{"T:500"}));
    Widget().UnfoldClick();
    EXPECT_FALSE(root->Find("panel/Middle/ToggleInfo/GalaxyMarkInfo")->gameObject()->activeSelf());
    universe.marks = {5, 6};
    GameEventCenter::Instance().Post(GameEventID::GalaxyMarkRefresh);
    // Boxes looks at each box's own active flag, not its hidden parent's, so the old single row
    // shows that the refresh was not taken while folded.
    EXPECT_EQ(Boxes(UIUniverseToggleType::GalaxyMark), (std::vector<std::string>{"T:500"}));
    // Unfolding reads the marks anew, which brings in the 6 added in the meantime.
    Widget().UnfoldClick();
    EXPECT_EQ(Boxes(UIUniverseToggleType::GalaxyMark), (std::vector<std::string>{"T:500", "T:600"}));
}

}  // namespace
}  // namespace game::testing
