// The galaxy screens reached from the scripts through the binding: the information pop,
// the universe panel, the ore panel and a player's battle item.

#include <string>
#include <vector>

#include "config/tables/CSVLicenceConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/lua/State.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/ScreenButtonsFixture.h"
#include "ui/framework/UIBatteManager.h"

namespace game::testing {
namespace {

// The scripts reach the same screens through the binding: they open them, hand them
// records as the protocol module's tables and call what their buttons call.
TEST_F(ScreenButtonsTest, ScriptsOpenTheScreensFillThemWithTablesAndPressTheirButtons) {
    // Templates are registered before the first script runs, because the opening calls below load
    // these screens by path. The resident screen is keyed through `FightPath`, while the battle
    // item further down is keyed by the same plain path that the script passes to `LoadPrefab`.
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
    // Starts with an empty list of ore records, so the ore the panel works on is the one the
    // script passes to `SetData`.
    GalaxyPlayerManager::Instance().OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>();
    lua::State& lua = *LuaScriptManager::Instance().Luaenv();
    // The battle item is loaded last and put on `PopupLayer`; the second script relies on this
    // when it takes the layer's last child.
    lua.DoString(R"(
        UIScreenTable.Open("star/galaxy_building_resource_pop", {5})
        UIScreenTable.Open("galaxy/universe_panel")
        UIBatteManager.Instance:OpenGalaxyResident()
        AssetsManager.Instance:LoadPrefab("galaxy/player_battle_item", UIBatteManager.Instance.PopupLayer)
    )",
                 "open");
    // 60 frames of 0.02 s give the opened screens 1.2 s before the second script looks up their
    // `Current` objects.
    Frames(60, 0.02f);
    // Results are kept in Lua globals because the C++ side checks them after the chunk has ended.
    // `popTab` is read before `OnClickGoTo`, which closes the pop and leaves `Current` nil. The
    // battle item is pressed once before `OnRefreshShow` gives it a player, which is what puts the
    // refusal in the log.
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
    // The position comes unchanged from the planet's `pos` table, so the fraction 12.5 and the
    // negative -3 must both survive the way from Lua. The whole list is compared, so an extra call
    // or another order fails too.
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"SetAutoRunto(5, 12.5, -3)", "ReqEnterRoomFromUniversal",
                                                         "ReqEnterRoomFromUniversal"}))
        << "go-to from the universe map, then the function row's way back";
    EXPECT_EQ(heard, (std::vector<std::string>{"receiveUniverseResource(0)", "openGalaxyPlanetPopup(1, false)"}))
        << "the way back is heard by the overlay too, which closes the ore pop-up";
    // The id comes from `playerId = 7` in the script's table, so that number has to stay equal to
    // `kOwnPlayer`.
    EXPECT_EQ(lua.GetGlobal<std::int64_t>("itemPlayer"), kOwnPlayer);
    EXPECT_TRUE(AnyContains(log->Errors(), "玩家挑战目标还没有填入玩家")) << "the press before the refresh is refused";

    // 160 frames of 0.02 s make 3.2 s, past the end of the first cycle and well short of a second
    // at 6 s, hence exactly one request.
    Frames(160, 0.02f);  // one 3 s mining cycle
    ASSERT_EQ(sent->All<pb::C2SGalaxyMine>().size(), 1u);
    // The request carries the record's `srlId` of 99, not its `id` of 4.
    EXPECT_EQ(sent->All<pb::C2SGalaxyMine>()[0].mineId(), 99);
}

}  // namespace
}  // namespace game::testing
