/*
 * Shows or hides two edge markers by comparing world x positions every frame while checking is on.
 * Start hides both and checking begins switched off, so nothing appears until Lua calls SetIsCheck
 * with true.
 */
#include "ui/framework/UIBaseGiftCheck.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/HeadWidgetsMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UIBaseGiftCheck;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIBaseGiftCheck>("UIBaseGiftCheck");
    return true;
}();

void Switch(const engine::Ref<engine::Image>& marker, bool shown) {
    // A marker missing from the template is ignored.
    if (marker && marker->gameObject()->activeSelf() != shown) marker->gameObject()->SetActive(shown);
}

}  // namespace

void UIBaseGiftCheck::HideMarkers() {
    Switch(smallIcon_Left, false);
    Switch(smallIcon_Right, false);
}

void UIBaseGiftCheck::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    HideMarkers();
}

void UIBaseGiftCheck::SetIsCheck(bool isCheck) {
    HOTFIX_HOOK(Method::SetIsCheck, void, this, isCheck);
    m_isCheck = isCheck;
    // Switching off acts at once because Update returns early from then on; switching on takes
    // effect at the next Update.
    if (!isCheck) HideMarkers();
}

void UIBaseGiftCheck::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (!m_isCheck) return;
    const float x = transform()->position().x;
    // Both comparisons are strict. With this object at x = 5, a left reference at 7 shows the left
    // marker and one at exactly 5 hides it. Without a reference the marker keeps its current
    // state.
    if (smallIcon_Left_Pos) Switch(smallIcon_Left, smallIcon_Left_Pos->position().x > x);
    if (smallIcon_Right_Pos) Switch(smallIcon_Right, smallIcon_Right_Pos->position().x < x);
}

void UIBaseGiftCheck::ReadFields(const engine::FieldReader& fields) {
    smallIcon_Left = fields.ComponentField<engine::Image>("smallIcon_Left");
    smallIcon_Right = fields.ComponentField<engine::Image>("smallIcon_Right");
    smallIcon_Left_Pos = fields.ComponentField<engine::RectTransform>("smallIcon_Left_Pos");
    smallIcon_Right_Pos = fields.ComponentField<engine::RectTransform>("smallIcon_Right_Pos");
}

}  // namespace UI

LUA_BINDING(UIBaseGiftCheck) {
    lua::Class<UI::UIBaseGiftCheck, engine::Behaviour>(state, "UI.UIBaseGiftCheck")
        .Method<&UI::UIBaseGiftCheck::SetIsCheck>("SetIsCheck");
}
