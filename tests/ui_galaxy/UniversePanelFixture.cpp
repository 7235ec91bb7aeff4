// The universe panel fixture's set-up, tear-down and helpers, compiled once for its tests.

#include "tests/ui_galaxy/UniversePanelFixture.h"

#include <utility>

#include "battle/core/BattlePlayerPrefs.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/galaxy/UIUniverseToggleInfoWidget.h"
#include "ui/galaxy/UIUniverseView.h"

namespace game::testing {
namespace {

// Each entry is a node path, then optionally a colon and the component on it, then optionally an
// equals sign and that component's fields as JSON. A node that the panel looks up by path must be
// listed here.
std::vector<std::string> PanelTree(bool unionOn) {
    std::vector<std::string> entries{
        "panel/btn_exit:Button",
        "panel/OnekeyLocate/Root/BtnOnekeyLocate/ImgArrows",
        std::string("panel/Middle/LegengManageGroup/TogUnion:Toggle={\"isOn\": ") + (unionOn ? "true" : "false") + "}",
        "panel/Middle/LegengManageGroup/TogConstellation:Toggle={\"isOn\": true}",
        "panel/Middle/LegengManageGroup/TogGalaxy:Toggle={\"isOn\": true}",
        "panel/Middle/BtnLegengManage:Button",
        "panel/top2/Dropdown/Label:Text",
        "panel/Middle/ToggleInfo/TogGroup/BtnUnfold:Button",
        "panel/Middle/ToggleInfo/TogGroup/BtnUnfold/ImgUnfold",
        "panel/Middle/ToggleInfo/TogGroup/BtnUnfold/ImgFewer",
        "panel/Middle/ToggleInfo/TogGroup/TogConstellation:Toggle",
        "panel/Middle/ToggleInfo/TogGroup/TogConstellation/LabName:Text",
        "panel/Middle/ToggleInfo/TogGroup/TogStarport:Toggle",
        "panel/Middle/ToggleInfo/TogGroup/TogGalaxyMark:Toggle",
        "panel/Middle/ToggleInfo/ConstellationInfo/BtnConstellationType:Button",
        "panel/Middle/ToggleInfo/ConstellationInfo/BtnConstellationType/LabConstellationType:Text"};
    // The three tabs have the same inner nodes: one InfoBox under Content as the pattern for the
    // rows, and a LabTip for the text of an empty list.
    for (const char* tab : {"ConstellationInfo", "StarportInfo", "GalaxyMarkInfo"}) {
        const std::string content = std::string("panel/Middle/ToggleInfo/") + tab;
        entries.push_back(content + "/InfoScroll/Viewport/Content/InfoBox:Button");
        entries.push_back(content + "/InfoScroll/Viewport/Content/InfoBox/LabName:Text");
        entries.push_back(content + "/LabTip:Text");
    }
    return entries;
}

}  // namespace

using UI::UIUniverseToggleType;
using UI::UIUniverseView;

UniversePanelTest::UniversePanelTest() = default;
UniversePanelTest::~UniversePanelTest() = default;

// The base set-up comes first, because it prepares the engine and the services used below. The
// prefs are then emptied so that a switch saved by one test does not decide how the next one
// starts.
void UniversePanelTest::SetUp() {
    UniverseScreensTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
    BattlePlayerPrefs::UniversalUnionPlayerPrefsKey = "7_UniversalUnionPlayerPrefsKey";
    BattlePlayerPrefs::UniversalConstellationPlayerPrefsKey = "7_UniversalConstellationPlayerPrefsKey";
    BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey = "7_UniversalGalaxyPlayerPrefsKey";
    // One handler body serves three events; the id is captured by value, so each registration
    // writes its own number, as in "100(true)".
    for (GameEventID id :
         {GameEventID::SetGalaxyNameActive, GameEventID::SetConstellationNameActive, GameEventID::SetUnionNameActive}) {
        GameEventCenter::Instance().RegisterEvent(
            id, engine::Delegate<void(bool)>(
                    [this, id](bool on) { names.push_back(fmt::format("{0}({1})", static_cast<int>(id), on)); }));
    }
    LoadRows();
}

void UniversePanelTest::TearDown() {
    // The panel goes before the base takes out the worlds and proxies it works with. It is null in
    // a test that never opened it.
    if (panel != nullptr) panel->Dispose();
    UniverseScreensTest::TearDown();
}

// A second call overwrites root and panel, and TearDown disposes only of the latest, so a test
// that opens twice disposes of the first panel itself.
void UniversePanelTest::OpenPanel(bool unionOn) {
    root = uibattletest::BuildPartTree("universe_panel", PanelTree(unionOn));
    panel = root->gameObject()->AddComponent<UIUniverseView>();
    panel->Init();
    panel->Show();
}

UI::UIUniverseToggleInfoWidget& UniversePanelTest::Widget() { return *panel->mUIUniverseToggleInfoWidget; }

// Reads the names from the boxes' labels in list order, leaving out boxes that are switched off
// themselves. Rows of a folded tab still count, and a type without an entry makes at() throw.
std::vector<std::string> UniversePanelTest::Boxes(UIUniverseToggleType type) {
    std::vector<std::string> shown;
    for (const auto& box : Widget().mUniverseInfoCacheDic.at(type)->mInfoBoxList)
        if (box->mGo->activeSelf()) shown.push_back(box->mLabName->text());
    return shown;
}

engine::Toggle* UniversePanelTest::Tab(const char* name) {
    return root->Find(std::string("panel/Middle/ToggleInfo/TogGroup/") + name)->GetComponent<engine::Toggle>();
}

std::shared_ptr<pb::S2CGetGensGalaxyPorts> UniversePanelTest::UnionPorts() {
    auto reply = std::make_shared<pb::S2CGetGensGalaxyPorts>();
    struct Port {
        std::int64_t srl;
        std::int32_t portId, state;
        const char* name;
    };
    // The serials are out of order, so the sorting shows. Only state 2 counts as in use, which
    // leaves 5, 20 and 30; the names x, y and z sit on the other states and would give away a port
    // listed by mistake.
    for (const Port& p : {Port{30, 21, 2, ""}, Port{10, 21, 0, "x"}, Port{20, 99, 2, ""}, Port{15, 21, 1, "y"},
                          Port{25, 21, 3, "z"}, Port{5, 21, 2, "Named"}}) {
        pb::ProtoGensGalaxyPortInfo port;
        port.SetSrlId(p.srl);
        port.SetPortId(p.portId);
        port.SetState(p.state);
        port.SetGalaxyId(5);
        port.SetName(p.name);
        reply->ports().push_back(port);
    }
    return reply;
}

std::shared_ptr<pb::S2CGetSelfPlayerStarPort> UniversePanelTest::PlayerPorts() {
    auto reply = std::make_shared<pb::S2CGetSelfPlayerStarPort>();
    // Also out of order: 800 drops out for its galaxy 0, and the tab must show 700 before 900.
    for (auto [srl, galaxy] : std::vector<std::pair<std::int64_t, std::int32_t>>{{900, 5}, {800, 0}, {700, 6}}) {
        pb::ProtoPlayerStarPortInfo port;
        port.SetSrlId(srl);
        port.SetPortId(11);
        port.SetGalaxyId(galaxy);
        reply->portInfos().push_back(port);
    }
    return reply;
}

}  // namespace game::testing
