// The galaxy information pop, its rows and the universe map's label button, and the
// universe panel with its function row, as the Lua scripts and the method patches see
// them: the operations the templates' buttons call, the reply the pop fills from (a
// table in the protocol module's form) and the open screen (`Current`). The library is
// linked whole, so this block always stays.

#include <vector>

#include "platform/lua/Lua.h"
#include "protocol/lua/MessageTraits.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/galaxy/GalaxyInfoMapItems.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"
#include "ui/galaxy/UIUniverseView.h"

namespace {

using Rows = std::vector<engine::Ref<UI::UIGalaxyProtalItem>>;

// Copies the rows that still exist into a new list of plain pointers, in their original order.
// Dead references are dropped, not kept as gaps: rows A, null, C give A, C, so a position in the
// result need not match the index in the source vector. The pointers own nothing, so a caller
// should fetch the list again instead of keeping it.
std::vector<UI::UIGalaxyProtalItem*> Live(const Rows& rows) {
    std::vector<UI::UIGalaxyProtalItem*> live;
    for (const auto& row : rows)
        if (row) live.push_back(row.get());
    return live;
}

}  // namespace

LUA_BINDING(UniverseScreens) {
    using namespace UI;
    namespace pb = game::pb;
    // Naming engine::Behaviour as the base ties the row to that class's binding. Methods are bound
    // by member pointer, so a script call enters the same function as a C++ call.
    lua::Class<UIGalaxyProtalItem, engine::Behaviour>(state, "UIGalaxyProtalItem")
        .Field("m_indexID", &UIGalaxyProtalItem::m_indexID)
        .Field("m_confID", &UIGalaxyProtalItem::m_confID)
        .Field("m_lConfID", &UIGalaxyProtalItem::m_lConfID)
        .Method<&UIGalaxyProtalItem::OnClickSelect>("OnClickSelect")
        .Method<&UIGalaxyProtalItem::OnRefreshSelectShow>("OnRefreshSelectShow");
    lua::Class<UIGalaxyBtnItem, engine::Behaviour>(state, "UIGalaxyBtnItem")
        .Field("m_index", &UIGalaxyBtnItem::m_index)
        .Field("m_isSelect", &UIGalaxyBtnItem::m_isSelect)
        .Method<&UIGalaxyBtnItem::InitTrans>("InitTrans")
        .Method<&UIGalaxyBtnItem::SetSelectState>("SetSelectState")
        .Method<&UIGalaxyBtnItem::OnClickBtn>("OnClickBtn");
    // The registered name carries the UI. prefix, unlike the row and button classes above, and
    // scripts must use it exactly. Current asks the manager for the pop on each read and stores
    // nothing, so it follows the screen as it opens and closes. The two row lists are likewise
    // rebuilt by Live on each read.
    lua::Class<UIGalaxyBuildingResourceView, game::UIPopupBase>(state, "UI.UIGalaxyBuildingResourceView")
        .StaticProperty("Current",
                        [] { return game::UIBatteManager::Instance().GetPop<UIGalaxyBuildingResourceView>(); })
        .Field("m_selectType", &UIGalaxyBuildingResourceView::m_selectType)
        .Field("m_tempGalaxyID", &UIGalaxyBuildingResourceView::m_tempGalaxyID)
        .Field("m_confId", &UIGalaxyBuildingResourceView::m_confId)
        .Field("m_lConfId", &UIGalaxyBuildingResourceView::m_lConfId)
        .Property("galaxyItems", [](UIGalaxyBuildingResourceView& pop) { return Live(pop.galaxyItems); })
        .Property("galaxyResItems", [](UIGalaxyBuildingResourceView& pop) { return Live(pop.galaxyResItems); })
        .Method<[](UIGalaxyBuildingResourceView& pop, const pb::S2CGetGalaxyStarPortInfo& reply) {
            // The reply arrives as a const reference, while UpdateInfoByEvent receives a shared
            // pointer. The copy gives the pop a message that no longer depends on the lifetime of
            // the script call's argument.
            pop.UpdateInfoByEvent(std::make_shared<pb::S2CGetGalaxyStarPortInfo>(reply));
        }>("UpdateInfoByEvent")
        .Method<&UIGalaxyBuildingResourceView::OnClickGalaxy>("OnClickGalaxy")
        .Method<&UIGalaxyBuildingResourceView::OnClickBattle>("OnClickBattle")
        .Method<&UIGalaxyBuildingResourceView::OnClickRisk>("OnClickRisk")
        .Method<&UIGalaxyBuildingResourceView::OnClickRiskClose>("OnClickRiskClose")
        .Method<&UIGalaxyBuildingResourceView::OnClickGoTo>("OnClickGoTo")
        .Method<&UIGalaxyBuildingResourceView::OnClickClose>("OnClickClose")
        .Method<&UIGalaxyBuildingResourceView::UniversalClick>("UniversalClick")
        .Method<&UIGalaxyBuildingResourceView::OnClickGMQuickTrans>("OnClickGMQuickTrans")
        .Method<&UIGalaxyBuildingResourceView::TogMark>("TogMark");

    // m_selcet_func is only the stored index; the tint changes when setFuncSelected runs.
    // OnSelectFuncClick(3) from a script posts the same event as a press on the button.
    lua::Class<UIGalaxyFuncButtonsItem, engine::Behaviour>(state, "UIGalaxyFuncButtonsItem")
        .Field("m_selcet_func", &UIGalaxyFuncButtonsItem::m_selcet_func)
        .Method<&UIGalaxyFuncButtonsItem::InitButtonGroup>("InitButtonGroup")
        .Method<&UIGalaxyFuncButtonsItem::OnSelectFuncClick>("OnSelectFuncClick")
        .Method<&UIGalaxyFuncButtonsItem::setFuncSelected>("setFuncSelected");
    // Current goes through GetPanel here, where the pop uses GetPop, because this class is a
    // panel. btnSelectFuncGroup is null when the template names no row, so a script should test it
    // first. DropdownValueChanged updates the choice, the entry colours and the caption, but does
    // not move the dropdown control's own value.
    lua::Class<UIUniverseView, game::UIBattleBase>(state, "UI.UIUniverseView")
        .StaticProperty("Current", [] { return game::UIBatteManager::Instance().GetPanel<UIUniverseView>(); })
        .Field("choiceUniverse", &UIUniverseView::choiceUniverse)
        .Property("btnSelectFuncGroup", [](UIUniverseView& panel) { return panel.btnSelectFuncGroup.get(); })
        .Method<&UIUniverseView::DropdownValueChanged>("DropdownValueChanged")
        .Method<&UIUniverseView::ShowmShowLegengManageGroup>("ShowmShowLegengManageGroup")
        .Method<&UIUniverseView::OnClickExit>("OnClickExit")
        .Method<&UIUniverseView::OnClickOpenGalaxyEventItem>("OnClickOpenGalaxyEventItem")
        .Method<&UIUniverseView::OnClickResource>("OnClickResource");
}
