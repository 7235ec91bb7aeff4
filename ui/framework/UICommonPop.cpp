/*
 * Fills a shared two-button dialog and routes its clicks to the caller. Open() waits for the
 * window manager to supply the pop-up, then hands it the texts and callbacks through SetPopInfo(),
 * which is also bound for Lua. The callbacks stay in the object until the next SetPopInfo(), and
 * the click handlers read them from there.
 */
#include "ui/framework/UICommonPop.h"

#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UICommonPop;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UICommonPop>("UICommonPop");
    return true;
}();

// A key without a translation blanks the label instead of leaving its previous text; an empty
// label reference is skipped.
void SetLang(const engine::Ref<engine::Text>& label, const std::string& key) {
    if (label) label->SetText(game::LuaScriptManager::Instance().GetLang(key).value_or(""));
}

}  // namespace

// Both callbacks are overwritten even when the new ones are empty, so a reused pop-up cannot run
// the action of an earlier opener. The description comes before the title in the arguments.
void UICommonPop::SetPopInfo(const std::string& desc, const std::string& title, const std::string& txtCancel,
                             const std::string& txtConfirm, Callback cancelAct, Callback confirmAct,
                             bool showCancelBtn) {
    HOTFIX_HOOK(Method::SetPopInfo, void, this, desc, title, txtCancel, txtConfirm);
    m_cancelAct = std::move(cancelAct);
    m_confirmAct = std::move(confirmAct);
    SetLang(txt_title, title);
    SetLang(txt_desc, desc);
    SetLang(txt_cancel, txtCancel);
    SetLang(txt_confirm, txtConfirm);
    if (btn_cancel) btn_cancel->gameObject()->SetActive(showCancelBtn);
}

// The strings and callbacks are taken by value because the coroutine still needs them after the
// wait, when the caller's own variables may be gone.
tasks::Task<> UICommonPop::Open(std::string path, std::string desc, std::string title, std::string txtCancel,
                                std::string txtConfirm, Callback cancelAct, Callback confirmAct, bool showCancelBtn) {
    UICommonPop* pop = co_await game::UIBatteManager::Instance().OpenPop<UICommonPop>(path, {});
    // Neither callback runs when there is no pop-up to fill.
    if (pop == nullptr) co_return;
    pop->SetPopInfo(desc, title, txtCancel, txtConfirm, std::move(cancelAct), std::move(confirmAct), showCancelBtn);
}

void UICommonPop::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    if (btn_cancel) btn_cancel->onClick().AddListener(ENGINE_DELEGATE(this, &UICommonPop::OnClickCancel));
    if (btn_confirm) btn_confirm->onClick().AddListener(ENGINE_DELEGATE(this, &UICommonPop::OnClickConfirm));
}

// Removes the same object and method pairs that OnShow() added, so that showing the pop-up again
// does not stack a second set of handlers.
void UICommonPop::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (btn_cancel) btn_cancel->onClick().RemoveListener(ENGINE_DELEGATE(this, &UICommonPop::OnClickCancel));
    if (btn_confirm) btn_confirm->onClick().RemoveListener(ENGINE_DELEGATE(this, &UICommonPop::OnClickConfirm));
}

// Closing comes first so that a callback which opens this kind of pop-up again does not have the
// new one closed by the same click.
void UICommonPop::OnClickCancel() {
    HOTFIX_HOOK(Method::OnClickCancel, void, this);
    game::UIBatteManager::Instance().ClosePop<UICommonPop>();
    if (m_cancelAct) m_cancelAct();
}

void UICommonPop::OnClickConfirm() {
    HOTFIX_HOOK(Method::OnClickConfirm, void, this);
    game::UIBatteManager::Instance().ClosePop<UICommonPop>();
    if (m_confirmAct) m_confirmAct();
}

void UICommonPop::ReadFields(const engine::FieldReader& fields) {
    txt_title = fields.ComponentField<engine::Text>("txt_title");
    txt_desc = fields.ComponentField<engine::Text>("txt_desc");
    txt_cancel = fields.ComponentField<engine::Text>("txt_cancel");
    txt_confirm = fields.ComponentField<engine::Text>("txt_confirm");
    btn_cancel = fields.ComponentField<engine::Button>("btn_cancel");
    btn_confirm = fields.ComponentField<engine::Button>("btn_confirm");
}

}  // namespace UI

LUA_BINDING(UICommonPop) {
    using UI::UICommonPop;
    lua::Class<UICommonPop, game::UIPopupBase>(state, "UI.UICommonPop").Method<&UICommonPop::SetPopInfo>("SetPopInfo");
}
