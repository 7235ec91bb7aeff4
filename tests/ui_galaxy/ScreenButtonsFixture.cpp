// The screen buttons fixture's set-up, tear-down and helpers, compiled once for its tests.

#include "tests/ui_galaxy/ScreenButtonsFixture.h"

#include <any>
#include <string>
#include <vector>

#include "config/tables/CSVGalaxyConfig.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIHierarchy.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIUniverseView.h"

namespace game::testing {
namespace {

using UI::UIGalaxyBuildingResourceView;
using UI::UIUniverseView;

// Supplies the node trees of two screens and opens the information pop on them the way the game
// does, by template name. The path lists become JSON templates registered under the keys the
// window manager loads from, so a screen opened later is built from them. SetUp also prepares the
// galaxy rows, a gate between them and a recorder for the script callback; TearDown undoes the
// shared parts before the base fixture goes.
std::vector<std::string> PopButtons() {
    std::vector<std::string> entries{"bg3/btn_galaxy:Image,Button",
                                     "bg3/btn_galaxy/img_galaxy",
                                     "bg3/btn_battle:Image,Button",
                                     "bg3/btn_battle/img_battle",
                                     "btn_risk:Image,Button",
                                     "!riskItem",
                                     "riskItem/btn_close:Image,Button",
                                     "btn_goTo:Image,Button",
                                     "btn_close:Image,Button",
                                     "BtnGroup/BtnUniversal:Image,Button",
                                     "BtnGroup/BtnGMQuickTrans:Image,Button",
                                     "tipGroup/img_safe_state:Image",
                                     "tipGroup/img_hp",
                                     "LeftTipGroup/txt_coord:Text",
                                     "LeftTipGroup/BtnGalaxyBuffTip:Image",
                                     "LeftTipGroup/BtnGalaxyBuffTip/GalaxyBuffTip",
                                     "img_galaxy_name/txt_name/TogMark:Image,Toggle",
                                     "galaxyBg/galaxyOtherItem:Image"};
    // Both lists use the same row layout, so one loop writes the item, its selection mark and its
    // name for each.
    for (const char* list : {"galaxyList", "galaxyResList"}) {
        entries.push_back(std::string(list) + "/Viewport/galaxyParent/galaxyItem:Image,Button");
        entries.push_back(std::string(list) + "/Viewport/galaxyParent/galaxyItem/img_select");
        entries.push_back(std::string(list) + "/Viewport/galaxyParent/galaxyItem/txt_name:Text");
    }
    return entries;
}

// The first entry puts the view on the root and points its btnSelectFuncGroup field at the row
// object by path, so that path has to match the panel/funcRow entry further down. The loop adds
// seven buttons, btn_0 to btn_6, each with a text.
std::vector<std::string> PanelButtons() {
    std::vector<std::string> entries{":UIUniverseView={\"btnSelectFuncGroup\": {\"object\": \"panel/funcRow\"}}",
                                     "panel/top2/Dropdown:Image,Dropdown",
                                     "panel/top2/Dropdown/Label:Text",
                                     "!panel/top2/Dropdown/Template",
                                     "panel/top2/Dropdown/Template/Viewport/Content/Item:Image,Toggle",
                                     "panel/top2/Dropdown/Template/Viewport/Content/Item/Item Label:Text",
                                     "panel/btn_galaxyEventItem:Image,Button",
                                     "panel/btn_resource:Image,Button",
                                     "panel/funcRow:UIGalaxyFuncButtonsItem"};
    for (int i = 0; i <= 6; ++i) {
        entries.push_back("panel/funcRow/btnGroup/btn_" + std::to_string(i) + ":Image,Button");
        entries.push_back("panel/funcRow/btnGroup/btn_" + std::to_string(i) + "/txt_btn:Text");
    }
    return entries;
}

}  // namespace

ScreenButtonsTest::ScreenButtonsTest() = default;
ScreenButtonsTest::~ScreenButtonsTest() = default;

void ScreenButtonsTest::SetUp() {
    UniverseScreensTest::SetUp();
    CreateUIHierarchy();
    // Row 6 needs only its id, since it serves as the far end of the gate.
    Load<CSV::CSVGalaxyConfig>("{ [5] = Row{ GalaxyID = 5, Name = 500, MinMap = 1 }, [6] = Row{ GalaxyID = 6 } }");
    // The row can be fetched only after Load has filled the table.
    hud.roomConf = CSV::CSVGalaxyConfig::Get(5);
    // The templates have to be in place before a screen opens, because opening looks them up by
    // this path.
    assets->templates[UIBatteManager::FightPath(UIGalaxyBuildingResourceView::kTemplateName)] =
        uibattletest::PartTreeJson("galaxy_building_resource_pop", PopButtons());
    assets->templates[UIBatteManager::FightPath(UIUniverseView::kTemplateName)] =
        uibattletest::PartTreeJson("universe_panel", PanelButtons());
    auto door = std::make_shared<pb::ProtoGalaxyDoorInfo>();
    door->SetGalaxy(5);
    door->SetToGalaxy(6);
    // The index identifies the gate when a test travels through it: go-to is recorded as
    // GotoPortal(1000).
    door->SetIndex(1000);
    universe.doorsGalaxy = 5;
    universe.doors = {door};
    // The parameter hides the fixture's own universe member inside the lambda; the text recorded
    // holds the id passed in.
    Gameplay::CSCalLuaEventCenter::Instance().receiveUniverseResource = [this](std::int32_t universe) {
        heard.push_back(fmt::format("receiveUniverseResource({0})", universe));
    };
}

void ScreenButtonsTest::TearDown() {
    // The callback captures this fixture and sits in a shared event centre, so it must not outlive
    // the test.
    Gameplay::CSCalLuaEventCenter::Instance().receiveUniverseResource = {};
    GalaxyPlayerManager::Instance().IsOreIng = false;
    GalaxyPlayerManager::Instance().OreInfos = nullptr;
    // Open screens are disposed of while the base fixture's services still exist.
    UIBatteManager::Instance().DisposeAll();
    UniverseScreensTest::TearDown();
}

UIGalaxyBuildingResourceView* ScreenButtonsTest::OpenPop(GalaxyRoom* room) {
    // std::any gives a value back only as the exact type stored, so the id is spelled as int32_t.
    ScreenParams params{std::any(std::int32_t{5})};
    // Opened from the universe map, the pop gets one parameter and no null room in second place.
    if (room != nullptr) params.push_back(std::any(room));
    UIScreenTable::Open(UIGalaxyBuildingResourceView::kTemplateName, params);
    // The pop is looked up after two frames; the result can be null, so callers check it before
    // use.
    Frames(2, 0.02f);
    return UIBatteManager::Instance().GetPop<UIGalaxyBuildingResourceView>();
}

bool ScreenButtonsTest::PopOpen() {
    return UIBatteManager::Instance().GetPop<UIGalaxyBuildingResourceView>() != nullptr;
}

}  // namespace game::testing
