// The galaxy screens' buttons pressed as a player presses them, through the engine's
// pointer input on the children the templates name: the information pop (tabs, risk,
// a row, go-to, close, universe, game-master transfer, the badges, the mark), the
// universe panel (selector, galaxy event, resources, function row).

#include <any>
#include <string>
#include <vector>

#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/lua/State.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/ScreenPress.h"
#include "tests/ui_galaxy/UniverseScreensFixture.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIHierarchy.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"
#include "ui/galaxy/UIUniverseView.h"

namespace game::testing {
namespace {

using UI::UIGalaxyBuildingResourceView;
using UI::UIUniverseView;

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
    for (const char* list : {"galaxyList", "galaxyResList"}) {
        entries.push_back(std::string(list) + "/Viewport/galaxyParent/galaxyItem:Image,Button");
        entries.push_back(std::string(list) + "/Viewport/galaxyParent/galaxyItem/img_select");
        entries.push_back(std::string(list) + "/Viewport/galaxyParent/galaxyItem/txt_name:Text");
    }
    return entries;
}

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

class ScreenButtonsTest : public UniverseScreensTest {
protected:
    void SetUp() override {
        UniverseScreensTest::SetUp();
        CreateUIHierarchy();
        Load<CSV::CSVGalaxyConfig>("{ [5] = Row{ GalaxyID = 5, Name = 500, MinMap = 1 }, [6] = Row{ GalaxyID = 6 } }");
        hud.roomConf = CSV::CSVGalaxyConfig::Get(5);
        assets->templates[UIBatteManager::FightPath(UIGalaxyBuildingResourceView::kTemplateName)] =
            uibattletest::PartTreeJson("galaxy_building_resource_pop", PopButtons());
        assets->templates[UIBatteManager::FightPath(UIUniverseView::kTemplateName)] =
            uibattletest::PartTreeJson("universe_panel", PanelButtons());
        auto door = std::make_shared<pb::ProtoGalaxyDoorInfo>();
        door->SetGalaxy(5);
        door->SetToGalaxy(6);
        door->SetIndex(1000);
        universe.doorsGalaxy = 5;
        universe.doors = {door};
        Gameplay::CSCalLuaEventCenter::Instance().receiveUniverseResource = [this](std::int32_t universe) {
            heard.push_back(fmt::format("receiveUniverseResource({0})", universe));
        };
    }
    void TearDown() override {
        Gameplay::CSCalLuaEventCenter::Instance().receiveUniverseResource = {};
        GalaxyPlayerManager::Instance().IsOreIng = false;
        GalaxyPlayerManager::Instance().OreInfos = nullptr;
        UIBatteManager::Instance().DisposeAll();
        UniverseScreensTest::TearDown();
    }

    UIGalaxyBuildingResourceView* OpenPop(GalaxyRoom* room) {
        ScreenParams params{std::any(std::int32_t{5})};
        if (room != nullptr) params.push_back(std::any(room));
        UIScreenTable::Open(UIGalaxyBuildingResourceView::kTemplateName, params);
        Frames(2, 0.02f);
        return UIBatteManager::Instance().GetPop<UIGalaxyBuildingResourceView>();
    }
    static bool PopOpen() { return UIBatteManager::Instance().GetPop<UIGalaxyBuildingResourceView>() != nullptr; }
};

TEST_F(ScreenButtonsTest, TheInformationPopsButtonsInsideAGalaxy) {
    GalaxyRoom room;
    UIGalaxyBuildingResourceView* pop = OpenPop(&room);
    ASSERT_NE(pop, nullptr);
    engine::Transform* root = pop->transform();

    Press(root, "bg3/btn_galaxy");
    EXPECT_EQ(pop->m_selectType, 1);
    EXPECT_TRUE(ShownAt(root, "galaxyList"));
    EXPECT_FALSE(ShownAt(root, "galaxyResList"));
    Press(root, "bg3/btn_battle");
    EXPECT_EQ(pop->m_selectType, 2);
    Press(root, "btn_risk");
    EXPECT_TRUE(ShownAt(root, "riskItem"));
    Press(root, "riskItem/btn_close");
    EXPECT_FALSE(ShownAt(root, "riskItem"));
    HoldNode(root->Find("tipGroup/img_safe_state"), [&] { EXPECT_TRUE(ShownAt(root, "tipGroup/img_hp")); });
    EXPECT_FALSE(ShownAt(root, "tipGroup/img_hp"));
    Press(root, "BtnGroup/BtnGMQuickTrans");
    EXPECT_EQ(Toasts(), "此GM功能在星系内不能使用");
    EXPECT_TRUE(PopOpen());

    // The gate's row, on the galaxy tab, selects the gate; go-to runs there and closes.
    Press(root, "bg3/btn_galaxy");
    ASSERT_EQ(pop->galaxyItems.size(), 1u);
    PressNode(pop->galaxyItems[0]->transform());
    EXPECT_EQ(pop->m_itemType, GalaxyItemType::Protal);
    EXPECT_EQ(TextAt(root, "LeftTipGroup/txt_coord"), "X 0 Y 0");
    Press(root, "btn_goTo");
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"GotoPortal(1000)"}));
    EXPECT_FALSE(PopOpen());

    pop = OpenPop(&room);
    ASSERT_NE(pop, nullptr);
    Press(pop->transform(), "BtnGroup/BtnUniversal");
    EXPECT_EQ(hud.asked, (std::vector<std::string>{"ReqExitRoom2Universal"}));
    EXPECT_FALSE(PopOpen());
}

TEST_F(ScreenButtonsTest, TheInformationPopsButtonsFromTheUniverseMap) {
    UIGalaxyBuildingResourceView* pop = OpenPop(nullptr);
    ASSERT_NE(pop, nullptr);
    Press(pop->transform(), "img_galaxy_name/txt_name/TogMark");
    EXPECT_EQ(logicSent->Only<pb::C2SGalaxyMark>().markGalaxyId(), (std::vector<std::int32_t>{5}));
    Press(pop->transform(), "btn_close");
    EXPECT_FALSE(PopOpen());
    EXPECT_TRUE(universe.Take().empty());

    pop = OpenPop(nullptr);
    ASSERT_NE(pop, nullptr);
    Press(pop->transform(), "BtnGroup/BtnGMQuickTrans");
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"ReqEnterRoom(5, 0, 0, 0, false)"}));
    EXPECT_FALSE(PopOpen());
}

TEST_F(ScreenButtonsTest, TheUniversePanelsSelectorAndButtons) {
    UIScreenTable::Open(UIUniverseView::kTemplateName);
    Frames(60, 0.02f);  // past the first second of game time, the way back's guard
    UIUniverseView* panel = UIBatteManager::Instance().GetPanel<UIUniverseView>();
    ASSERT_NE(panel, nullptr);
    engine::Transform* root = panel->transform();

    Press(root, "panel/top2/Dropdown");
    auto* dropdown = root->Find("panel/top2/Dropdown")->GetComponent<engine::Dropdown>();
    ASSERT_NE(dropdown->list(), nullptr);
    const std::vector<engine::Toggle*> items = dropdown->list()->GetComponentsInChildren<engine::Toggle>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(TextAt(items[0]->transform(), "Item Label"), "<color=#030A11>第一宇宙</color>")
        << "the entry as the panel colours it";
    PressNode(items[0]->transform());
    EXPECT_EQ(dropdown->list(), nullptr);
    EXPECT_EQ(panel->choiceUniverse, 0);
    EXPECT_EQ(TextAt(root, "panel/top2/Dropdown/Label"), "<color=#E2EFF3>第一宇宙</color>");

    Press(root, "panel/btn_resource");
    EXPECT_EQ(heard, (std::vector<std::string>{"receiveUniverseResource(0)"}));
    hud.taskId = 4;
    Press(root, "panel/btn_galaxyEventItem");
    EXPECT_EQ(hud.asked, (std::vector<std::string>{"SendTaskBattle"}));

    // The function row is set up by the panel; its fourth button takes the player back.
    Press(root, "panel/funcRow/btnGroup/btn_2");
    EXPECT_TRUE(universe.Take().empty());
    Press(root, "panel/funcRow/btnGroup/btn_3");
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"ReqEnterRoomFromUniversal"}));
    auto* highlighted = root->Find("panel/funcRow/btnGroup/btn_0/txt_btn")->GetComponent<engine::Text>();
    EXPECT_EQ(highlighted->color(), engine::Color(UI::UIGalaxyFuncButtonsItem::HI_LIGHT)) << "the row's function";
}

// The scripts reach the same screens through the binding: they open them, hand them
// records as the protocol module's tables and call what their buttons call.
TEST_F(ScreenButtonsTest, ScriptsOpenTheScreensFillThemWithTablesAndPressTheirButtons) {
    assets->templates[UIBatteManager::FightPath("galaxy/galaxyCtrlResident")] = uibattletest::PartTreeJson(
        "galaxyCtrlResident",
        {":UIGalaxyCtrlResident={\"InitTime\": -5}", "panel/bottomPanel/joystick", "panel/minMap/bg/txt_name:Text",
         "panel/minMap/map:Button", "!panel/minMap/map/ships/marker:Image", "panel/btn_galaxy:Button",
         "panel/galaxyEventBtn:Button", "findPathName:Text", "follower", "declare/declareItem:Slider",
         "declare/declareItem/txt_declareValue:Text", "boss", "panel/ore:UIGalaxyOreView",
         "panel/ore/img_oreLineBg:Image", "panel/ore/img_oreLineBg/img_oreLine:Image",
         "panel/ore/btn_startOre:Image,Button"});
    assets->templates["galaxy/player_battle_item"] =
        uibattletest::PartTreeJson("player_battle_item", {":UIPlayerBattleItemView", "btn_battle:Image,Button"});
    Load<CSV::CSVLicenceConfig>("{ [1] = Row{ ID = 1, Type = 2, Level = 0, Param = '5' } }");
    GalaxyPlayerManager::Instance().OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>();
    lua::State& lua = *LuaScriptManager::Instance().Luaenv();
    lua.DoString(R"(
        UIScreenTable.Open("star/galaxy_building_resource_pop", {5})
        UIScreenTable.Open("galaxy/universe_panel")
        UIBatteManager.Instance:OpenGalaxyResident()
        AssetsManager.Instance:LoadPrefab("galaxy/player_battle_item", UIBatteManager.Instance.PopupLayer)
    )",
                 "open");
    Frames(60, 0.02f);
    lua.DoString(R"(
        local pop = UI.UIGalaxyBuildingResourceView.Current
        pop:UpdateInfoByEvent({ planetInfos = { { planetId = 51, srlId = 71, pos = { x = 12.5, y = -3 } } } })
        pop:OnClickGalaxy()
        popTab = pop.m_selectType
        pop.galaxyResItems[1]:OnClickSelect()
        pop:OnClickGoTo()
        popGone = UI.UIGalaxyBuildingResourceView.Current == nil

        local panel = UI.UIUniverseView.Current
        panel:DropdownValueChanged(0)
        panel:OnClickResource()
        panel.btnSelectFuncGroup:OnSelectFuncClick(3)

        local ore = UIGalaxyCtrlResident.Current.galaxyOreView
        ore.gameObject:SetActive(true)
        ore:SetData({ id = 4, srlId = 99, pos = { x = 1, y = 2 }, leftCnt = 3 })
        ore:OnClickStartOre()

        local layer = UIBatteManager.Instance.PopupLayer
        local item = GameObjectExtensions.GetOrAddComponent(layer:GetChild(layer.childCount - 1).gameObject,
                                                            "UIPlayerBattleItemView")
        item:OnClickBattle()
        item:OnRefreshShow({ playerId = 7, playerName = "Me", power = 10 })
        itemPlayer = item.playerID
    )",
                 "press");
    EXPECT_EQ(lua.GetGlobal<std::int32_t>("popTab"), 1);
    EXPECT_TRUE(lua.GetGlobal<bool>("popGone"));
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"SetAutoRunto(5, 12.5, -3)", "ReqEnterRoomFromUniversal",
                                                         "ReqEnterRoomFromUniversal"}))
        << "go-to from the universe map, then the function row's way back";
    EXPECT_EQ(heard, (std::vector<std::string>{"receiveUniverseResource(0)", "openGalaxyPlanetPopup(1, false)"}))
        << "the way back is heard by the overlay too, which closes the ore pop-up";
    EXPECT_EQ(lua.GetGlobal<std::int64_t>("itemPlayer"), kOwnPlayer);
    EXPECT_TRUE(AnyContains(log->Errors(), "玩家挑战目标还没有填入玩家")) << "the press before the refresh is refused";

    Frames(160, 0.02f);  // one 3 s mining cycle
    ASSERT_EQ(sent->All<pb::C2SGalaxyMine>().size(), 1u);
    EXPECT_EQ(sent->All<pb::C2SGalaxyMine>()[0].mineId(), 99);
}

}  // namespace
}  // namespace game::testing
