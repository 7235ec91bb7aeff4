/*
 * Assembles the battle screen from its top, bottom, right and card panels and passes the life
 * cycle of the view on to them. OnInit creates the panels, OnUpdate drives the bottom one and
 * OnDispose takes them all down. The play mask is separate: it covers a paused battle until a tap
 * resumes it, and its click handler lives from OnShow to OnClose.
 */
#include "ui/battle/UIAirShipView.h"

#include "battle/core/AirShipBattleMgr.h"
#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/battle/UITopDamageTestPanel.h"
#include "ui/battle/UITopPanel.h"
#include "ui/battle/UiBattleMethodNumbers.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIAirShipView;
using game::AirShipBattleMgr;

// Screen closed together with this view in OnDispose.
constexpr const char* kMultiplayerInfo = "multiplayerBattle/UIMultiplayerBattle";

// The initializer runs for its side effects at static initialization: it makes the view known to
// the component factory by name and to the screen table by template.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIAirShipView>("UIAirShipView");
    game::UIScreenTable::Register<UIAirShipView>(UIAirShipView::kTemplateName);
    return true;
}();

}  // namespace

void UIAirShipView::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    engine::Transform* root = transform();
    if (engine::Transform* mask = root->Find("panel/PlayMask")) btn_PlayMaks = mask->GetComponent<engine::Button>();
    com_SelectCardPanel = std::make_unique<UISelectCardPanel>();
    com_SelectCardPanel->Init(root->Find("panel/SelectCardPanel"));
    // The damage test has its own top panel under its own node; other sub types take the standard
    // one. Both are held in com_TopPanel, so the later code need not tell them apart.
    if (AirShipBattleMgr::Instance().FreedomSubType() == game::EFreedomSubType::DamageTest) {
        com_TopPanel = std::make_unique<UITopDamageTestPanel>();
        com_TopPanel->Init(root->Find("panel/topDamagePanel"));
    } else {
        com_TopPanel = std::make_unique<UITopPanel>();
        com_TopPanel->Init(root->Find("panel/topPanel"));
    }
    com_BottomPanel = std::make_unique<UIBottomPanel>();
    com_BottomPanel->Init(root->Find("panel/bottomPanel"));
    com_RightPanel = std::make_unique<UIRightPanel>();
    // The right panel receives a plain pointer to the bottom panel, so the bottom panel has to be
    // created first.
    com_RightPanel->Init(root->Find("panel/rightPanel"), com_BottomPanel.get());
    game::Log::d("UIAirShipView: the battle panel opened with its top, bottom, right and card parts");
}

void UIAirShipView::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    // Added on show and removed in OnClose, so that showing the view again does not leave two
    // handlers on the button.
    if (btn_PlayMaks) btn_PlayMaks->onClick().AddListener(ENGINE_DELEGATE(this, &UIAirShipView::PlayMaskBtnClick));
}

void UIAirShipView::OnUpdate() {
    HOTFIX_HOOK(Method::OnUpdate, void, this);
    if (com_BottomPanel) com_BottomPanel->Update();
}

void UIAirShipView::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (btn_PlayMaks) btn_PlayMaks->onClick().RemoveAllListeners();
}

void UIAirShipView::OnDispose() {
    HOTFIX_HOOK(Method::OnDispose, void, this);
    if (com_TopPanel) com_TopPanel->Dispose();
    com_TopPanel.reset();
    // The right panel goes before the bottom panel, whose pointer it was given in OnInit.
    if (com_RightPanel) com_RightPanel->Dispose();
    com_RightPanel.reset();
    if (com_BottomPanel) com_BottomPanel->Dispose();
    com_BottomPanel.reset();
    if (com_SelectCardPanel) com_SelectCardPanel->Dispose();
    com_SelectCardPanel.reset();
    game::UIScreenTable::Close(kMultiplayerInfo);
}

// With true the battle pauses and the mask appears; PlayMaskBtnClick then resumes the battle and
// hides the mask.
void UIAirShipView::SetPlayMaskActive(bool isActive) {
    HOTFIX_HOOK(Method::SetPlayMaskActive, void, this, isActive);
    AirShipBattleMgr::Instance().PauseBattle();
    if (btn_PlayMaks) btn_PlayMaks->gameObject()->SetActive(isActive);
}

void UIAirShipView::PlayMaskBtnClick() {
    HOTFIX_HOOK(Method::PlayMaskBtnClick, void, this);
    AirShipBattleMgr::Instance().ResumeBattle();
    if (btn_PlayMaks) btn_PlayMaks->gameObject()->SetActive(false);
}

}  // namespace UI

// Scripts get SetPlayMaskActive from this class; the tap that ends the pause is handled natively.
LUA_BINDING(UIAirShipView) {
    using UI::UIAirShipView;
    lua::Class<UIAirShipView, game::UIBattleBase>(state, "UI.UIAirShipView")
        .Method<&UIAirShipView::SetPlayMaskActive>("SetPlayMaskActive");
}
